// What flies in the first battle: the Flower Pot's seeds, and Plantern's fireflies.
#pragma once

#include "battle/bullet.h"

/// Backs away from its heading, waits for its launch, and then flies and slows.
class obj_seed : public Kind<obj_seed, Bullet> {
 public:
  enum Alarm { spin, take_off };

  double speed_ = 0;  // at its launch

  void throw_at(Point target);
  /// One seed ends the whole throw. It costs 5 HP, or is eaten when that would kill.
  void on_contact() override;

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
};

/// Harmless to the soul.
class obj_f_firefly : public Kind<obj_f_firefly> {
 public:
  enum Alarm { take_off = 1 };

  double speed_ = 0;  // at its launch

 private:
  void on_create() override;
  void on_alarm(int) override { set_speed(speed_); }
  void on_step() override;
};

/// With no delay the seed waits to be thrown.
obj_seed& create_seed(Point place, double heading, double speed, int delay = 0);
obj_f_firefly& create_f_firefly(Point place, double heading, double speed, int delay);
