// What follows from LV and equipment, and the values of a new game.
#pragma once

#include "core/game_state.h"

inline constexpr int max_lv = 20;

/// The EXP at which an LV from 1 to 20 begins.
int exp_level(int lv);

/// Sets LV, the EXP at which it begins, and full HP.
void begin_at_level(int lv);

PlayerRecord new_game_defaults();

/// Keeps the stats in step with LV and equipment, and starts a death when HP runs out.
class obj_data : public Kind<obj_data> {
  void on_create() override { persistent = true; }
  void on_step() override;
};
