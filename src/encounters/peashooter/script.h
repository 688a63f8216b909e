// What the Peashooter says, and what the box says of him.
#pragma once

#include <string>

#include "battle/script.h"

/// How far earlier tries have brought the player.
enum class Attempt { first, again, from_second_phase };

// The entries at which he goes on talking after an attack.
inline constexpr int after_greeting_entry = 5;   // turn -1
inline constexpr int empty_pod_entry = 3;        // turn 7
inline constexpr int after_wordless_entry = 1;   // turns 10, 13 and 15, which open with the attack
inline constexpr int after_giant_pea_entry = 3;  // turn 16

Script peashooter_script(Attempt attempt);
/// Sets the director going at the entry where this attempt begins.
void open_peashooter_script(Attempt attempt);

std::string peashooter_flavour_line();
