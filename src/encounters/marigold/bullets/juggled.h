#pragma once

#include "battle/bullet.h"

/// Something that Marigold throws with a spin.
class Juggled : public Kind<Juggled, Bullet> {
 public:
  double rotate_angle = 0;  // degrees a frame

 protected:
  void on_step() override { angle += rotate_angle; }
};

template <std::derived_from<Juggled> T>
T& juggle(Point from, double heading, double speed, double spin) {
  T& thrown = launch<T>(from, heading, speed);
  thrown.rotate_angle = spin;
  return thrown;
}
