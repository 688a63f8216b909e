#pragma once

#include "art/catalog.h"
#include "audio/catalog.h"
#include "runtime/runtime.h"
#include "support/test_game.h"

/// The runtime with the game's assets and none of its rules: empty rooms, and a number for a state.
inline GameDefinition bare_game(std::vector<RoomPlan> rooms = {{"first"}, {"second"}}) {
  return {"Bare", std::move(rooms), sprite_catalog(), sound_catalog(), 0};
}
