// What the Sunflower says, and what the box says of her.
#pragma once

#include <string>

#include "battle/script.h"

inline constexpr int last_words_row = 9;

Script sunflower_script();
std::string sunflower_flavour_line();
