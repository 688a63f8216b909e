#pragma once

#include <vector>

#include "lookahead/menus.h"

/// The keys worth trying for the next beat. `finely` adds the half steps made with cancel held.
std::vector<Keys> possible_moves(const Tactics& tactics, bool finely);
