#pragma once

#include "battle/enemy_record.h"

/// The Flower Pot of the first battle. It only speaks; its seeds do the rest.
class obj_flower_pot_battle : public Kind<obj_flower_pot_battle, Speaker> {
 public:
  void laugh();
  /// The laugh dies in its throat.
  void interrupt();
  /// The fireflies send it flying, Plantern arrives off the screen, and the script goes on.
  void knock_away_in(int frames) { alarm[knock_away] = frames; }

 private:
  enum Alarm { knock_away };
  enum class State { standing, laughing, knocked_away };

  void on_create() override;
  void on_alarm(int) override;
  void on_step() override;

  State state = State::standing;
  int laugh_frames = 0;
};

inline obj_flower_pot_battle& flower_pot() { return the<obj_flower_pot_battle>(); }
