// The walking player as the title, the battles and a death know it, and the start of play.
#pragma once

#include "runtime/kind.h"

enum class Facing { down, up, left, right };

/// Lives across rooms, hidden while a battle runs. The overworld derives the real one from it, and
/// calls these handlers from its own.
class Walker : public Kind<Walker> {
 public:
  /// The numbers between them are the overworld's own.
  enum Alarm {
    encounter = 0,
    respawn = 5,      // after Try again, in the saved room
    come_back = 6,    // from a battle, in the room that was kept
    after_death = 7,  // in battle
  };

  Facing move_direction = Facing::down;

 protected:
  void on_create() override;
  /// Answers respawn and after_death.
  void on_alarm(int which) override;
};

/// The kind that create_walker makes, named once when the game is put together. Until then it
/// makes a bare Walker.
void set_walker_kind(const KindInfo& kind);

// There is never more than one walker or one play clock: each of these replaces any other.
Walker& create_walker(Point place);
void start_play_clock();

/// Starts the clock, stands a new walker at the spawn point of room_ and goes there.
Walker& start_play();
