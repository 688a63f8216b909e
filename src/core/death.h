// The road from 0 HP to the game-over screen, and the two places where a battle can join in.
#pragma once

#include "core/game_state.h"

/// Marks the death, hides the walker and goes to the death room. The stats watcher calls it when
/// HP runs out. While a death is under way it does nothing, so a death is always one pass.
void start_death();

/// Each one in the room is told when a death starts there, before the room is left.
class DeathWitness : public Kind<DeathWitness> {
 public:
  virtual void on_death() = 0;
};

/// The heart of the death room. It cracks at frame 30, and at frame 60 meets its end.
class soul_break_objects : public Kind<soul_break_objects> {
 public:
  enum Frame { cracked, mended };

 private:
  enum Alarm { crack, end, leave };

  void on_create() override;
  void on_alarm(int which) override;
  void shatter();
};

/// A battle's own end to a death, in place of the shards and the game-over screen. It is created
/// as the death room starts, and must settle the death: clear `die`, or quit.
class DeathEnding : public Kind<DeathEnding> {
 public:
  /// Called at frame 60, with the heart cracked and shown.
  virtual void take_over(soul_break_objects& heart) = 0;
};

/// Deaths end with an Ending for as long as cur_room names `battle`.
template <std::derived_from<DeathEnding> Ending>
void end_deaths_with(Room battle) {
  gs().death_ending = &kind_of<Ending>();
  gs().death_ending_room = battle;
}

void build_soul_break_animate();
