// The player's turn: what to choose, and the keys that choose it.
#pragma once

#include <optional>

#include "lookahead/keys.h"

/// How a battle's menu is best used. When nothing here applies, the player fights.
struct Tactics {
  double heal_below = 0.5;              // a share of the full HP
  std::optional<int> healing_act = {};  // for when there is no food
};

/// The next key on the way to the sensible choice, from anywhere in the menu.
Key next_menu_key(const Tactics& tactics);
