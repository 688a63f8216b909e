// What the Sunflower says, and what the box says of her.
#pragma once

#include <string>

#include "battle/script.h"

inline constexpr int last_words_row = 9;

// The entries at which she goes on talking after the attacks of turns 1, 7 and 8.
inline constexpr int planted_entry = 5;
inline constexpr int dazzled_entry = 2;
inline constexpr int spent_entry = 3;

Script sunflower_script();
std::string sunflower_flavour_line();
