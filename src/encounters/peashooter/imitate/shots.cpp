/*
 * Flies the three brothers' shots, the cone and the pea as state machines. An ice cone goes mostly
 * from alarm to alarm, while a pea changes state in on_step() and a separate alarm emits its
 * trail. Both outlive their last visible moment, because a shot owns its particles and clears them
 * when it is destroyed. The create functions at the end also set the fields that a shot needs
 * before it gets going.
 */
#include "encounters/peashooter/imitate/shots.h"

#include "art/peashooter.h"
#include "audio/sounds.h"
#include "battle/battle.h"
#include "core/effects.h"

namespace {

// Steps that a finished shot still waits, as many as the longest life of a haze particle, since
// on_destroy() would cut the trail short.
constexpr int trail_lingers = 150;
constexpr double repea_speed = 11;

constexpr Color blue{0, 0, 255};
constexpr Color green{0, 128, 0};

/// Flies off, slows to a stop and pales away, as long as a particle lives by default.
constexpr ParticleType fleck(ParticleShape shape, Range size, Range speed, Range heading,
                             Color color, double alpha) {
  return {.shape = shape,
          .size = size,
          .speed = speed,
          .acceleration = -0.2,
          .heading = heading,
          .faces_heading = true,
          .birth_color = color,
          .death_color = colors::white,
          .birth_alpha = alpha,
          .death_alpha = 0};
}

constexpr auto snow = fleck(ParticleShape::snowflake, {0.3, 0.4}, {3, 4}, {0, 360}, blue, 0.2);
constexpr auto frost = fleck(ParticleShape::square, {0.1, 0.2}, {5, 6}, {0, 360}, blue, 0.4);

ParticleType chaff(double backward) {
  return fleck(ParticleShape::square, {0.2, 0.3}, {3, 4}, {backward - 45, backward + 45}, green,
               0.4);
}

ParticleType haze(double backward) {
  return {.shape = ParticleShape::sphere,
          .life = {100, 150},
          .size = {0.8, 1.2},
          .growth = -0.005,
          .size_wiggle = 0.01,
          .speed = {1, 2},
          .acceleration = -0.005,
          .speed_wiggle = 0.1,
          .heading = {backward},
          .birth_color = green,
          .death_color = colors::white,
          .birth_alpha = 0.2,
          .death_alpha = 0,
          .blend = Blend::additive};
}

class obj_gatling_bullet : public Kind<obj_gatling_bullet, BrotherShot> {
  void on_create() override { sprite = spr_gatling_bullet; }

  void on_step() override {
    if (off_screen(position())) destroy();
    angle = heading();
  }
};

}  // namespace

void BrotherShot::on_destroy() {
  trail.clear();
  glow.clear();
}

void obj_ice_cone::on_create() {
  sprite = spr_ice_cone;
  temperature = Temperature::cold;
  harder_when_hot = false;
  set_scale(0);
  alarm[grow] = 1;
}

void obj_ice_cone::grow_toward(double heading) {
  set_heading(heading);
  angle = angle_cur = heading - 90;
  angle_tar = heading;
}

void obj_ice_cone::on_alarm(int which) {
  switch (which) {
    case grow: return grow_further();
    case set_off:
      state = flying;
      set_speed(18);
      if (main) mm_play(snd_appear);
      break;
    case aim:
      if (turn_further()) {
        alarm[aim] = 1;
      } else {
        state = aimed;
      }
      break;
    case fire: return fire_and_fade();
    case end: return destroy();
  }
}

// Each call closes a third of the gap, so a quarter turn takes 16 calls before the 17th snaps to
// the target. The gap must not be negative, or it would count as arrived.
bool obj_ice_cone::turn_further() {
  const bool short_of_it = angle_tar - angle_cur > 0.2;
  angle = short_of_it ? angle_cur : angle_tar;
  angle_cur += (angle_tar - angle_cur) / 3;
  return short_of_it;
}

void obj_ice_cone::grow_further() {
  if (turn_further()) {
    set_scale(scale_x + (1 - scale_x) / 3);
    alarm[grow] = 1;
  } else {
    set_scale(1);
    alarm[set_off] = 10;
  }
}

void obj_ice_cone::on_step() {
  if (state == flying) speed() > 0 ? add_speed(-0.5) : stop();
  if (!parting) return;
  trail.burst(snow, position(), 1);
  if (state == aimed) glow.burst(frost, position(), 5);
}

// It always turns counterclockwise, however far round that is.
void obj_ice_cone::stop() {
  state = turning;
  angle_cur = wrap_degrees(angle);
  angle_tar = angle_cur + wrap_degrees(toward_soul(position()) - angle_cur);
  // A cone that rests 30 or more beyond the edge neither aims nor sheds flecks, but the fire alarm
  // still fades and ends it.
  shoot = parting = off_screen_by(position()) < 30;
  if (shoot) alarm[aim] = 5;
  alarm[fire] = 30;
}

// Repeats each step: alpha loses 0.05 a call, so the shot turns harmless at 0.5 after ten calls
// and is hidden after twenty. Alpha is exactly 1 on the first call only, which keeps the sound to
// one.
void obj_ice_cone::fire_and_fade() {
  if (at_most(alpha, 0)) {
    visible = false;
    alarm[end] = trail_lingers;
    return;
  }
  if (main && alpha == 1) mm_play(snd_sunbeam);
  if (shoot) sprite = spr_ice_cone_shot;
  parting = false;
  alpha -= 0.05;
  alarm[fire] = 1;
}

void obj_repea::on_create() {
  sprite = spr_repea;
  set_scale(2.5);
  alarm[emit] = 1;
}

void obj_repea::on_alarm(int which) { which == emit ? emit_trail() : destroy(); }

void obj_repea::emit_trail() {
  const double backward = heading() + 180;
  if (state == flying || state == paired) trail.burst(chaff(backward), position(), 2);
  if (state == flying) glow.burst(haze(backward), position(), 3);
  alarm[emit] = 1;
}

void obj_repea::on_step() {
  switch (state) {
    case flying:
      if (split && at_box()) bounce();
      break;
    case settling: settle(); break;
    case splitting: part(); break;
    case paired: spin_on(); break;
    // Otherwise the test below would set the alarm anew each step, and the pea would never be
    // destroyed.
    case gone: return;
  }
  if (off_screen(position(), 100)) {
    state = gone;
    alarm[end] = trail_lingers;
  }
}

// The headings are compared exactly, so a pea that is to split must fly along an axis. At heading
// 0, with the left side at 200, it strikes once x passes 168.
bool obj_repea::at_box() const {
  constexpr double radius = 32;
  return (heading() == 0 && x > gs().left - radius) ||
         (heading() == 180 && x < gs().right + radius) ||
         (heading() == 90 && y < gs().bottom + radius) ||
         (heading() == 270 && y > gs().top - radius);
}

void obj_repea::bounce() {
  create<obj_shaker>();
  mm_play(snd_fall);
  state = settling;
  set_speed(-speed());
}

void obj_repea::settle() {
  if (speed() < 0) {
    add_speed(1);
  } else if (timer < 5) {
    ++timer;
  } else if (scale_x > 1.05) {
    set_scale(1 + (scale_x - 1) / 2);
  } else if (timer < 10) {
    set_scale(1);
    ++timer;
  } else {
    angle_split = random_real(0, 360);
    state = splitting;
  }
}

// The halves move out to 6.5, 9.75, 11.375 and 12.1875; the fifth call swaps them for the sprite
// of the pair, at the angle they parted by.
void obj_repea::part() {
  if (distance < 12.1) {
    distance += (13 - distance) / 2;
    return;
  }
  angle = angle_split;
  sprite = spr_repea_pair;
  state = paired;
}

void obj_repea::spin_on() {
  angle += angle_incr;
  angle_incr = approach(angle_incr, 14, 2);
  set_speed(approach(speed(), repea_speed, 1));
}

void obj_repea::on_draw() {
  if (state != splitting) return draw_self();
  for (double side : {90, -90}) {
    const Point half = position() + polar(distance, angle_split + side);
    draw_sprite(sprite, half.x, half.y);
  }
}

void create_ice_cone(Point place, double first_heading) {
  for (int k = 0; k < 8; ++k) {
    auto& cone = create<obj_ice_cone>(place);
    cone.grow_toward(first_heading + 45 * k);
    cone.main = k == 0;
  }
}

void create_repea(double x, double y, double heading, Repea sort) {
  launch<obj_repea>({x, y}, heading, repea_speed).split = sort == Repea::split;
}

void create_gatling_bullet(Point place, double heading) {
  launch<obj_gatling_bullet>(place, heading, 16);
}
