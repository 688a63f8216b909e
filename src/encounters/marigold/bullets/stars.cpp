/*
 * Flies shells that burst into rings, and the stars that the rings are made of. A shell is
 * launched far behind its target and driven by alarms: it gains speed frame by frame, then swells,
 * fades and throws its stars, passing its own spin on to them. Both kinds are drawn with the same
 * trail.
 */
#include "encounters/marigold/bullets/stars.h"

#include "art/marigold.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "core/core.h"
#include "encounters/marigold/bullets/juggled.h"

namespace {

/// Behind it stand six ever fainter copies, a frame's flight apart.
void draw_with_trail(const Instance& star) {
  // Drawn from the farthest to the nearest, so that the stronger copies lie on top: the factor
  // rises from 0.125 at six frames behind to 0.75 at one.
  for (int behind = 6; behind >= 1; --behind) {
    const Point at = star.position() - Point{star.hspeed(), star.vspeed()} * behind;
    Look ghost = star.look();
    ghost.alpha *= 0.75 / behind;
    draw_sprite(star.sprite, at.x, at.y, ghost);
  }
  star.draw_self();
}

class obj_star : public Kind<obj_star, Juggled> {
  void on_create() override { sprite = spr_star; }
  void on_step() override {
    // Overriding on_step replaces the base's, so without this call the star would not spin.
    Juggled::on_step();
    if (off_screen(position(), 20)) destroy();
  }
  void on_draw() override { draw_with_trail(*this); }
};

class obj_stormstar : public Kind<obj_stormstar> {
 public:
  static constexpr double first_speed = 3;

  double speed_target = 0;
  double rotate_angle = 0;
  int star_num = 0;
  double angle_target = 0;

 private:
  enum Alarm { gather_speed, swell, burst };

  void on_create() override {
    sprite = spr_stormstar;
    depth = depths::over_box + 0.01;  // behind the stars, which hurt, and so drawn in one batch
    alarm[gather_speed] = 2;
    mm_play(snd_star);
  }

  void on_alarm(int which) override {
    if (which == gather_speed && speed() < speed_target) {
      add_speed(1);
      alarm[gather_speed] = 1;
    } else if (which == gather_speed) {
      // Both fall due in the next frame. The swelling re-arms itself and goes on, while the burst
      // is set only here and so throws one ring.
      alarm[swell] = 1;
      alarm[burst] = 1;
    } else if (which == swell) {
      set_scale(scale_x + 0.2);
      alarm[swell] = 1;
      fade_by(0.2);
    } else {
      mm_play(snd_jackbox_boom);
      for (int i = 0; i < star_num; ++i) {
        create_star(x, y, angle_target + 360.0 / star_num * i, 14, rotate_angle);
      }
    }
  }

  void on_step() override { angle += rotate_angle; }
  void on_draw() override { draw_with_trail(*this); }
};

}  // namespace

void create_star(double x, double y, double heading, double speed, double spin) {
  juggle<obj_star>({x, y}, heading, speed, spin);
}

void create_stormstar(double x, double y, double heading, double top_speed, double spin, int stars,
                      double first_star) {
  // The way flown before the burst: two frames at 3 px, one at each speed between, and two at the
  // top speed. For a top speed of 24 that is 24 * 27 / 2 = 324 px.
  const double run_up = top_speed * (top_speed + obj_stormstar::first_speed) / 2;
  auto& shell = launch<obj_stormstar>(Point{x, y} - polar(run_up, heading), heading,
                                      obj_stormstar::first_speed);
  // Set after the launch, but in time: the first alarm that reads the target speed is due two
  // frames after creation.
  shell.speed_target = top_speed;
  shell.rotate_angle = spin;
  shell.star_num = stars;
  shell.angle_target = first_star;
}
