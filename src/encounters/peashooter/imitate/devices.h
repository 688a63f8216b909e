// Copies that do no harm themselves: they change the soul, or bring other things that do.
#pragma once

#include <vector>

#include "battle/bullet.h"
#include "encounters/peashooter/imitate/imitation.h"

/// Doubles the soul's step until it vanishes.
class obj_speed_up : public Kind<obj_speed_up, Imitation<>> {
  void on_create() override;
  void on_step() override;
  void on_vanish() override;
  int pick_band() const override { return random_band(5); }
  void draw_copy() const override;

  int timer = 0;
};

/// All but hides the soul until it vanishes. It has no shape of its own.
class obj_invisi : public Kind<obj_invisi, Imitation<>> {
 public:
  /// Shows where the soul was hit.
  void betray_soul() { sparks.chip_soul(); }

 private:
  void on_create() override;
  void on_vanish() override;
  int pick_band() const override { return 0; }
  void draw_copy() const override {}
};

/// The ring of suns that a large sun bursts into.
struct SunBurst {
  double point_angle;  // of the first
  int sun_num;
  double sun_speed;
  Temperature temperature;
};

/// Drops a large sun from above the screen, to burst where it crosses the bottom edge at `x`.
void create_sun_large(double x, double heading, double speed, const SunBurst& burst);

/// A crosshair. Its ghosts close in from each heading, and then a bullet leaves along each.
void create_front_sight(Point place, std::vector<double> directions);
