/*
 * Two kinds of device live here. The pad and the invisibility change a field of the soul when
 * created and put it back in on_vanish(). The large sun and the crosshair run through a sequence
 * of their own, bring forth suns or bullets at its end, then fade and destroy themselves.
 */
#include "encounters/peashooter/imitate/devices.h"

#include "art/peashooter.h"
#include "attacks/suns.h"
#include "audio/world.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/peashooter/imitate/plants.h"
#include "encounters/peashooter/imitate/shots.h"

namespace {

class obj_sun_large : public Kind<obj_sun_large> {
 public:
  static constexpr double start_y = -60;

  explicit obj_sun_large(const SunBurst& into = {}) : burst(into) {}

 private:
  static constexpr double glow = 0.25;

  void on_create() override {
    sprite = hot() ? spr_hot_sun : spr_sun_large;
    depth = depths::over_box;
    alpha = glow;
    y = start_y;
    set_scale(5);
    mm_play(snd_star);
  }

  void on_step() override {
    angle += speed();
    if (!at_least(y, screen_height)) return;
    // Alpha equals the glow only on the first step past the bottom edge, since the fade below
    // lowers it at once. The ring is therefore launched a single time, while the sun takes five
    // steps to fade from 0.25 to 0.
    if (alpha == glow) alarm[0] = 1;
    if (at_most(alpha, 0)) return destroy();
    alpha -= 0.05;
    set_scale(scale_x + 0.25);
  }

  void on_alarm(int) override {
    mm_play(snd_jackbox_boom);
    const auto create_sun = hot() ? create_hot_sun_normal : create_sun_normal;
    for (int k = 0; k < burst.sun_num; ++k) {
      // Spreads the suns evenly: six of them with a first angle of 15 leave at 15, 75, 135 and so
      // on.
      const double away = burst.point_angle + k * 360.0 / burst.sun_num;
      create_sun(x, y, away, burst.sun_speed, burst.sun_speed, nearer);
    }
  }

  bool hot() const { return burst.temperature == Temperature::hot; }

  SunBurst burst;
};

class obj_front_sight : public Kind<obj_front_sight> {
 public:
  explicit obj_front_sight(std::vector<double> headings = {0}) : directions(std::move(headings)) {}

 private:
  enum Alarm { turn_in, fire, fade };

  void on_create() override {
    sprite = spr_front_sight;
    depth = Sparks::depth - 1;
    set_scale(0);
    angle = 90;
    alarm[turn_in] = 1;
  }

  void on_alarm(int which) override {
    switch (which) {
      case turn_in: return turn_in_further();
      case fire: return shoot_now();
      case fade: return fade_further();
    }
  }

  void turn_in_further() {
    // Each turn covers a third of what is left, 90, 60, 40, and would never quite arrive, so the
    // last bit is snapped into place.
    if (angle <= 0.2) {
      angle = 0;
      return set_scale(1);
    }
    angle -= angle / 3;
    set_scale(scale_x + (1 - scale_x) / 3);
    alarm[turn_in] = 1;
  }

  void shoot_now() {
    create<obj_shaker>();
    mm_play(snd_jackbox_boom);
    for (double direction : directions) create_gatling_bullet(position(), direction);
    flash_gatling();
    alarm[fade] = 1;
  }

  void fade_further() {
    if (alpha <= 0.05) return destroy();
    alpha -= alpha / 3;
    set_scale(scale_x + (3 - scale_x) / 3);
    alarm[fade] = 1;
  }

  void on_step() override { ghost_alpha = approach(ghost_alpha, 0.7, 0.05); }

  // The ghosts advance in the draw handler, so the countdown is measured in draws: a second draw
  // within one frame would bring the shot forward.
  void on_draw() override {
    if (!shoot) close_in();
    draw_self();
  }

  void close_in() {
    if (distance < 0) {
      shoot = true;
      alarm[fire] = 1;
      return;
    }
    for (double direction : directions) {
      const Point ghost = position() + polar(distance, direction);
      draw_sprite(sprite, ghost.x, ghost.y, {.alpha = ghost_alpha});
    }
    // Steps of 0, 1, 2 and so on use up the 210 after 21 draws. The 22nd shows the ghosts at 0 and
    // goes below it, and the 23rd arms the shot.
    distance -= closing_speed++;
  }

  std::vector<double> directions;
  int distance = 210;  // of the ghosts
  int closing_speed = 0;
  double ghost_alpha = 0;
  bool shoot = false;
};

}  // namespace

void obj_speed_up::on_create() {
  sprite = spr_speed_up;
  depth = depths::inside_box;
  alpha = 0.5;
  // Only on_vanish() takes this back, so the pad has to end through vanish_in(); a plain destroy()
  // would leave the soul fast.
  soul().speedup = true;
  appear();
  puff(position());
}

void obj_speed_up::on_step() { angle = 2 * std::sin(++timer / 6.0); }

void obj_speed_up::on_vanish() {
  puff(middle());
  soul().speedup = false;
}

void obj_speed_up::draw_copy() const {
  Glitch pad = glitch();
  pad.warped = true;
  pad.draw();
}

void obj_invisi::on_create() {
  soul().alpha = 0.05;
  mm_play(snd_plant);
  puff(soul().position());
}

void obj_invisi::on_vanish() {
  soul().alpha = 1;
  puff(soul().position());
}

void create_sun_large(double x, double heading, double speed, const SunBurst& burst) {
  constexpr double drop = screen_height - obj_sun_large::start_y;
  // The tangent of the angle away from straight down. A heading of 270 gives 0; 300 gives about
  // 0.58, so the sun starts that share of its drop to the left. The heading must point downwards,
  // as a level one divides by zero.
  const double slant = sin_deg(heading - 270) / cos_deg(heading - 270);
  create<obj_sun_large>(x - drop * slant, 0, burst).set_motion(heading, speed);
}

void create_front_sight(Point place, std::vector<double> directions) {
  create<obj_front_sight>(place, std::move(directions));
}
