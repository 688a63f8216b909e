/*
 * Moves two harmful copies. The hammer is a small state machine that eases away from its pivot,
 * waits on an alarm, snaps back and fades. The wall-nut gathers speed from rest and spends a
 * rebound at each edge it meets, until it has none left and falls or rolls out at the bottom.
 * Callers set the wait and the rebounds just after creation, which is early enough because both
 * are read later.
 */
#include "encounters/peashooter/imitate/fairground.h"

#include "art/peashooter.h"
#include "audio/world.h"
#include "core/effects.h"

namespace {

class obj_i_wall_nut_bowling : public Kind<obj_i_wall_nut_bowling, Imitation<Bullet>> {
 public:
  int hit_cnt = usual_rebounds;  // rebounds left

  double power() const override { return 1; }

 private:
  static constexpr double radius = 35;

  void on_create() override {
    sprite = spr_i_wall_nut_bowling;
    depth = depths::over_box;
    angle = random_real(0, 360);
    appear();
    puff(middle());
  }

  int pick_band() const override { return random_band(19); }

  void on_step() override {
    falling ? add_speed(1) : roll();
    if (y > 518) destroy();
  }

  void roll() {
    angle += speed() / 2;
    if (!at_least(speed(), 16)) add_speed(1);
    // Testing the direction as well as the place stops a wall-nut that has just turned round from
    // spending a second rebound at the same edge.
    if ((x < radius && hspeed() < 0) || (x > screen_width - radius && hspeed() > 0)) {
      rebounds() ? set_hspeed(-hspeed()) : drop();
    }
    if (y < radius && vspeed() < 0) {
      rebounds() ? set_vspeed(-vspeed()) : drop();
    } else if (y > screen_height - radius && vspeed() > 0 && rebounds()) {
      set_vspeed(-vspeed());
    }
  }

  /// Knocks against an edge, and spends a rebound if it has one.
  bool rebounds() {
    mm_play(snd_bowling_impact);
    create<obj_shaker>();
    if (hit_cnt == 0) return false;
    --hit_cnt;
    return true;
  }

  void drop() {
    // Clears the sideways motion, so that the steps which follow add speed straight down.
    set_motion(270, 0);
    falling = true;
  }

  bool falling = false;
};

}  // namespace

void obj_i_hammer::on_create() {
  sprite = spr_i_hammer;
  depth = depths::over_box;
  pivot = position();
  alpha = 0;
  appear();
  puff(position());
}

void obj_i_hammer::aim(double strike_angle, int side) {
  scale_x = side;
  raised_angle = strike_angle;
  // Starts a quarter turn short of the strike: a strike angle of 90 on side 1 begins at 0 and
  // swings up to 90.
  angle = strike_angle - 90 * side;
}

void obj_i_hammer::on_alarm(int which) {
  // The base class runs the splitting band and the vanishing on its own alarms, which would stop
  // without this.
  if (which != strike) return Imitation::on_alarm(which);
  state = striking;
}

void obj_i_hammer::on_step() {
  switch (state) {
    case rising: return rise();
    case holding: return;
    case striking: return slam();
    // harmful() still holds during the first steps of the fade, until alpha drops below 0.6.
    case fading: fade_by(0.1);
  }
}

void obj_i_hammer::rise() {
  constexpr double swing = 100;
  const double raised = distance(position(), pivot);
  // Covers a fifth of the remaining way each step: 0, 20, 36, 48.8. Within 1 of the full swing it
  // is set exactly, so that the slam starts from a known place and angle.
  if (raised < swing - 1) {
    move_to(position() - polar(scale_x * (swing - raised) / 5, raised_angle));
    angle += (raised_angle - angle) / 5;
    alpha += (1 - alpha) / 5;
    return;
  }
  move_to(pivot - polar(scale_x * swing, raised_angle));
  angle = raised_angle;
  alpha = 1;
  state = holding;
  alarm[strike] = wait_time;
}

void obj_i_hammer::slam() {
  const double raised = distance(position(), pivot);
  // Leaves a sixth of the distance each step: 100, 16.7, 2.8, 0.5. Three steps land the blow, and
  // the fourth starts the fade.
  if (raised > 1) return move_to(position() + polar(scale_x * raised / 1.2, angle));
  state = fading;
  mm_play(snd_fall);
  create<obj_shaker>();
}

obj_i_hammer& create_i_hammer(double x, double y, double strike_angle, int side, int wait) {
  auto& hammer = create<obj_i_hammer>(x, y);
  hammer.aim(strike_angle, side);
  hammer.wait_time = wait;
  return hammer;
}

void bowl_wall_nut(Point from, double heading, int rebounds) {
  launch<obj_i_wall_nut_bowling>(from, heading, 0).hit_cnt = rebounds;
}
