// Suns, the sunbeam and the warning line.
#pragma once

#include "battle/bullet.h"

/// Spins, and flies on until it is swept away. Its four kinds are siblings.
class Sun : public Kind<Sun, Bullet> {
 public:
  double rotate_angle = 0;  // degrees a frame
  double speed_reduce = 0;  // a frame, without end: an easing sun turns round and comes back

 protected:
  void kindle(Temperature to);

 private:
  void on_step() override;
};

class obj_sun_normal : public Kind<obj_sun_normal, Sun> {
  void on_create() override { kindle(Temperature::plain); }
};
/// Outside the enemy's turn it still hurts, but leaves no burn.
class obj_hot_sun_normal : public Kind<obj_hot_sun_normal, Sun> {
  void on_contact() override;
  void on_create() override { kindle(Temperature::hot); }
};
class obj_sun_easing : public Kind<obj_sun_easing, Sun> {
  void on_create() override { kindle(Temperature::plain); }
};
class obj_hot_sun_easing : public Kind<obj_hot_sun_easing, Sun> {
  void on_create() override { kindle(Temperature::hot); }
};

Sun& create_sun_normal(double x, double y, double heading, double speed, double spin,
                       SpawnFlags = {});
Sun& create_hot_sun_normal(double x, double y, double heading, double speed, double spin,
                           SpawnFlags = {});
Sun& create_sun_easing(double x, double y, double heading, double speed, double slowing,
                       double spin, SpawnFlags = {});
Sun& create_hot_sun_easing(double x, double y, double heading, double speed, double slowing,
                           double spin, SpawnFlags = {});

/// Draws one frame of a warning line, and beeps. `cnt` counts its frames.
void flash_warning(Point from, Point to, int cnt);

/// A flickering line where something is about to pass.
class obj_sun_warning : public Kind<obj_sun_warning> {
  void on_create() override { depth = depths::inside_box; }
  void on_alarm(int /*which*/) override { destroy(); }
  void on_draw() override;

  int cnt = 0;
};

/// Warns, and then flashes along its line.
class obj_sunbeam : public Kind<obj_sunbeam, Bullet> {
 public:
  bool harmful() const override { return shoot; }

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_draw() override;

  int cnt = 0;
  bool shoot = false;
  int shoot_time = 0;
};

// Each is a line through (x, y) that warns for so many frames.
void create_sun_warning(double x, double y, double angle, int frames);
obj_sunbeam& create_sunbeam(double x, double y, double angle, int frames);
