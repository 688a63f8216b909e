// What Marigold says, and what the box says of her.
#pragma once

#include <string>

#include "battle/script.h"

/// Where her last row goes on after the last attack.
inline constexpr int curtain_call_entry = 3;

Script marigold_entrance_script();
Script marigold_script();
std::string marigold_flavour_line();
