#pragma once

#include <span>

#include "runtime/sprite.h"

void build_omg_flower_pot_battle();

/// The sheets that only the final battle draws: far too large to hold for the whole game.
std::span<const Sprite> final_battle_sheets();
/// Has them read in time for the final battle, which the room that calls it leads into.
void prepare_final_battle();
