// The Cactus's thorns: loose ones to dodge, and green ones to stop with the spear.
#pragma once

#include "battle/bullet.h"

inline constexpr double thorn_depth = -1000;

/// Fades in while it turns to face its heading, then shoots off until it is swept away. Its two
/// kinds are siblings.
class Thorn : public Kind<Thorn, Bullet> {
 public:
  double launch_speed = 0;  // negative to back away first
  bool slow = false;        // gathers speed once it has set off
  bool sound = false;       // is heard setting off

  bool harmful() const override { return at_least(alpha, 1); }

 protected:
  void grow(Temperature to);

 private:
  void on_step() override;
};

class obj_thorn : public Kind<obj_thorn, Thorn> {
  void on_create() override { grow(Temperature::plain); }
};
class obj_cold_thorn : public Kind<obj_cold_thorn, Thorn> {
  void on_create() override { grow(Temperature::cold); }
};

struct ThornStyle {
  bool accelerating = true;
  bool nearer = true;
  bool sound = true;
};

Thorn& create_thorn(Point at, double heading, double speed, ThornStyle style = {});
Thorn& create_cold_thorn(Point at, double heading, double speed, ThornStyle style = {});

/// Closes in along a line through the soul, wherever the soul goes. It cannot be dodged: unless
/// the spear stops it, it strikes when its time is up.
class GuidedThorn : public Kind<GuidedThorn, Bullet> {
 public:
  /// It waits unseen for `delay` frames, `range` pixels back from the soul.
  GuidedThorn& aim(double range, double direction, double pace, int delay);

  void on_contact() override;

 protected:
  enum Alarm { set_off, swing, arrive };

  void grow(Sprite picture);
  /// Frames that it spends on the way without coming closer.
  virtual int detour() const { return 0; }
  double range() const;

  void on_alarm(int which) override;
  void on_step() override;

  double speed_ = 0;

 private:
  void start_moving();
  void line_up(double range);
};

class obj_green_thorn : public Kind<obj_green_thorn, GuidedThorn> {
  void on_create() override;
};

/// A feint: it stops short, swings round the soul and comes in from the opposite side.
class obj_rotate_green_thorn : public Kind<obj_rotate_green_thorn, GuidedThorn> {
  int detour() const override { return 10; }

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  bool turned = false;  // or turning
  double direction_target = 0;
};

// The heading is the way it travels at first: 0 comes from the left, 90 from below.
GuidedThorn& create_green_thorn(double distance, double heading, double speed, int delay);
GuidedThorn& create_rotate_green_thorn(double distance, double heading, double speed, int delay);
