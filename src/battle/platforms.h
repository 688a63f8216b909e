// Bars for the blue soul to stand on. The x scale of one is its half-length in pixels.
#pragma once

#include "battle/bullet.h"

class Platform : public Kind<Platform, Prop> {
 protected:
  void build_from(Sprite bar, Sprite cap);

 private:
  void on_draw() override;

  Sprite cap_;
};

/// Carries the soul along.
class obj_green_platform : public Kind<obj_green_platform, Platform> {
  void on_create() override;
};

/// Slides away under the soul.
class obj_purple_platform : public Kind<obj_purple_platform, Platform> {
  void on_create() override;
};

obj_green_platform& create_green_platform(double x, double y, double half_length, double hspeed,
                                          double vspeed, double angle = 0, SpawnFlags flags = {});
obj_purple_platform& create_purple_platform(double x, double y, double half_length, double hspeed,
                                            double vspeed, double angle = 0, SpawnFlags flags = {});
