// What the Peashooter says, and what the box says of him.
#pragma once

#include <string>

#include "battle/script.h"

/// How far earlier tries have brought the player.
enum class Attempt { first, again, from_second_phase };

// Where he goes on talking after an attack.
inline constexpr Mark after_greeting{"after greeting"};  // turn -1
inline constexpr Mark empty_pod{"empty pod"};            // turn 7
inline constexpr Mark after_wordless{"after wordless"};  // turns 10, 13 and 15, which open with it
inline constexpr Mark after_giant_pea{"after giant pea"};  // turn 16
// Where a later attempt begins.
inline constexpr Mark at_challenge{"challenge"};    // turn -1
inline constexpr Mark at_last_stand{"last stand"};  // turn 8

Script peashooter_script(Attempt attempt);
/// Sets the director going at the entry where this attempt begins.
void open_peashooter_script(Attempt attempt);

std::string peashooter_flavour_line();
