#pragma once

#include "runtime/kind.h"

/// Directs the battle by the last track: the six virtues, turn 13 and the final blow. A retry
/// skips the virtues.
class omg_flower_pot_battle_p2_player : public Kind<omg_flower_pot_battle_p2_player> {
  enum Alarm { virtue, machine_returns, start_last_turn, resume_track, final_blow };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  void find_virtue();
  void strike();

  int sentence = 0;  // beats of the virtues so far

  // The track's cue points that have been passed.
  bool saved = false;
  bool surf_created = false;
  bool surf_destroyed = false;
  bool attacked = false;
};
