// FIGHT: the timing bar, and the strike that follows it. Encounter lists the strike's moments.
#pragma once

#include "runtime/kind.h"

/// Shows the timing bar.
void fight();

/// In so many frames `damage` lands on the chosen enemy: less its defence, bent by the battle's
/// rules, then shown and drained.
void land_strike(int frames);

/// The end of a strike alone: shows the chosen enemy's bar and the number, and drains `damage`.
void drain_enemy_hp();

/// The damage of a pointer stopped `distance` pixels from the middle, before defence.
int raw_damage(double distance);

/// Sweeps across the board; once stopped, it plays the slash.
class fight_pointer : public Kind<fight_pointer> {
 public:
  void stop();

 private:
  enum Alarm { slash, measure, follow_through };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;

  double move_timer = 0;  // radians
  bool stopped_ = false;
  double flash_ = 0;  // spreads from 0, and is gone at 1
  bool fight_end = false;
};
