#pragma once

#include "runtime/kind.h"

/// Directs turns 1 to 12, from the stored checkpoint on. A soul comes out after each boss turn.
/// A call for help in that soul's turn earns a checkpoint; without one the boss turn comes again.
class omg_flower_pot_battle_p1_player : public Kind<omg_flower_pot_battle_p1_player> {
 public:
  bool isTrt = false;   // the transition from a boss turn to a soul turn is playing
  bool called = false;  // for help, in this soul turn

 private:
  enum Alarm { next_turn, transition, checkpoint, leave_checkpoint };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  void start_turn();
  void start_transition();
  void reach_checkpoint();
  void cut_to_next_turn();
};
