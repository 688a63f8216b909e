// The town's amusements, as the Peashooter remembers them: a mallet and a bowling wall-nut.
#pragma once

#include "battle/bullet.h"
#include "encounters/peashooter/imitate/imitation.h"

/// Draws back from its pivot, holds, and slams onto it.
class obj_i_hammer : public Kind<obj_i_hammer, Imitation<Bullet>> {
 public:
  /// From the pivot to the middle of the head.
  static constexpr double handle = 58;

  int wait_time = 20;

  /// `side` is 1, or -1 for the mirror image, which strikes the opposite way.
  void aim(double strike_angle, int side);
  /// Moves it sideways, pivot and all.
  void slide_to(double new_x) { x = pivot.x = new_x; }

  double power() const override { return 2; }
  bool harmful() const override { return state >= striking && at_least(alpha, 0.6); }

 private:
  enum State { rising, holding, striking, fading };
  enum Alarm { strike };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  int pick_band() const override { return random_band(19, 0, 3); }
  void rise();
  void slam();

  double raised_angle = 90;
  Point pivot;
  State state = rising;
};

obj_i_hammer& create_i_hammer(double x, double y, double strike_angle, int side, int wait);

inline constexpr int usual_rebounds = 8;

/// A wall-nut that sets off from rest, and rebounds so many times from the screen's edges.
void bowl_wall_nut(Point from, double heading, int rebounds = usual_rebounds);
