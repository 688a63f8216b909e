// Everything that costs the player HP.
#pragma once

#include "battle/bullet.h"

/// A heart that blinks after a hit: the battle's soul, or the overworld's. A kind with alarms of
/// its own passes the others on to this one.
class Heart : public Kind<Heart> {
 public:
  static constexpr int blink = 4;  // the alarm

 protected:
  /// A new heart starts unprotected.
  void on_create() override;
  void on_alarm(int which) override;
};

/// Hurts the player, unless invincible. It needs no battle.
void hit(double power);

/// The usual cost of a hit. It grows with the HP that are left, and may be 0 or less.
double plain_damage(double power);

/// The hit-box: a few pixels that trail the soul by a frame, and feel the bullets.
class obj_decision : public Kind<obj_decision> {
 public:
  enum Alarm { cold_ends, heat_ends };
  static constexpr int status_frames = 40;

  /// Makes the soul hot or cold, unless it is invincible. Heat wins over cold.
  void expose_to(Temperature temperature);

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_collide() override;
};

inline obj_decision& hit_box() { return the<obj_decision>(); }
/// The heading to where the soul stood a frame ago; compare toward_soul.
inline double toward_hit_box(Point from) { return heading_between(from, hit_box().position()); }
