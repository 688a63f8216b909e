#pragma once

#include "battle/bullet.h"

class obj_laser;

/// Comes to rest, waits, opens its mouth, fires once and recoils with its beam.
class obj_peablaster : public Kind<obj_peablaster, Prop> {
 public:
  int wait_time = 100;

 private:
  void on_create() override;
  void on_step() override;
  void fire();

  int ab_timer = 0;  // frames since it came to rest
  Ref<obj_laser> beam_;
};

/// A blaster's beam: swells, fades, and takes its blaster with it.
class obj_laser : public Kind<obj_laser, Bullet> {
 public:
  Ref<obj_peablaster> creator;
  double xscale = 1;  // base width

  bool harmful() const override { return at_least(alpha, 0.6); }

 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override { creator.destroy(); }

  int laser_timer = 0;
};

enum class Entrance { slide_in, still };

/// It fires along `heading` from (x, y), `wait` frames after it has come to rest there.
obj_peablaster& create_peablaster(double x, double y, double heading, int wait, double width,
                                  Entrance entrance);
