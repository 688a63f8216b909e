// Peas. The three temperatures of a family are siblings, so `each<obj_pea_normal>` means the
// plain ones alone.
#pragma once

#include "battle/bullet.h"

/// Flies straight on until it is swept away.
class Pea : public Kind<Pea, Bullet> {
 public:
  double power() const override { return 1; }
  void on_contact() override;

 protected:
  void ripen(Temperature to);
};

class obj_pea_normal : public Kind<obj_pea_normal, Pea> {
  void on_create() override { ripen(Temperature::plain); }
};
class obj_hot_pea_normal : public Kind<obj_hot_pea_normal, Pea> {
  void on_create() override { ripen(Temperature::hot); }
};
/// Also stings the whole heart, not only its hit-box.
class obj_cold_pea_normal : public Kind<obj_cold_pea_normal, Pea> {
  void on_create() override { ripen(Temperature::cold); }
  void on_collide() override;
};

/// Brakes to a speed of 4 or less.
class BrakingPea : public Kind<BrakingPea, Pea> {
  void on_step() override;
};

class obj_pea_speed_down : public Kind<obj_pea_speed_down, BrakingPea> {
  void on_create() override { ripen(Temperature::plain); }
};
class obj_hot_pea_speed_down : public Kind<obj_hot_pea_speed_down, BrakingPea> {
  void on_create() override { ripen(Temperature::hot); }
};
class obj_cold_pea_speed_down : public Kind<obj_cold_pea_speed_down, BrakingPea> {
  void on_create() override { ripen(Temperature::cold); }
};

Pea& create_pea_normal(double x, double y, double heading, double speed, SpawnFlags = {});
Pea& create_hot_pea_normal(double x, double y, double heading, double speed, SpawnFlags = {});
Pea& create_cold_pea_normal(double x, double y, double heading, double speed, SpawnFlags = {});
Pea& create_pea_speed_down(double x, double y, double heading, double speed, SpawnFlags = {});
Pea& create_hot_pea_speed_down(double x, double y, double heading, double speed, SpawnFlags = {});
Pea& create_cold_pea_speed_down(double x, double y, double heading, double speed, SpawnFlags = {});

/// The giant pea. It rolls right, slows against the soul and grinds it down, but never kills. A
/// battle derives from it to say what comes of that.
class obj_pea_large : public Kind<obj_pea_large, Bullet> {
 public:
  void on_contact() override;

 protected:
  void on_create() override;
  /// In each frame of contact in which the soul has nothing left to lose.
  virtual void on_soul_holding_on() {}
  /// At the end of each frame of contact; `hit_time` counts them from 1.
  virtual void on_grinding(int /*hit_time*/) {}

 private:
  void on_draw() override;
  void on_step() override;

  int hit_time = 0;
};
