// What the Peashooter says, and what the box says of him.
#pragma once

#include <string>

#include "battle/script.h"

/// How far earlier tries have brought the player.
enum class Attempt { first, again, from_second_phase };

Script peashooter_script(Attempt attempt);
/// Sets the director going at the entry where this attempt begins.
void open_peashooter_script(Attempt attempt);

std::string peashooter_flavour_line();
