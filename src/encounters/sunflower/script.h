// What the Sunflower says, and what the box says of her.
#pragma once

#include <string>

#include "battle/script.h"

inline constexpr int last_words_row = 9;

// Where she goes on talking after the attacks of turns 1, 7 and 8.
inline constexpr Mark planted{"planted"};
inline constexpr Mark dazzled{"dazzled"};
inline constexpr Mark spent{"spent"};

Script sunflower_script();
std::string sunflower_flavour_line();
