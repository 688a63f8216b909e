#pragma once

#include <optional>

#include "battle/backdrop.h"

struct BattleFrame {
  std::optional<Backdrop> backdrop = {};
  double first_turn = 0;
  bool buttons = true;  // FIGHT, ACT, ITEM and MERCY
  bool hud = true;      // name, LV and HP
  bool masked = true;   // blacks out whatever lies outside the box and behind depths::mask
};

/// Places what every battle room holds: box, soul, hit-box, menu, HUD and director. The room's
/// build function calls it first, and then creates its Encounter.
void place_battle_frame(const BattleFrame& options = {});
