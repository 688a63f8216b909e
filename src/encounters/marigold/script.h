// What Marigold says, and what the box says of her.
#pragma once

#include <string>

#include "battle/script.h"

/// Where her last row goes on after the last attack.
inline constexpr Mark curtain_call{"curtain call"};

Script marigold_entrance_script();
Script marigold_script();
std::string marigold_flavour_line();
