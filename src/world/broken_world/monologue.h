#pragma once

#include "runtime/geometry.h"

/// The pot looms at `place` and has its say; then the six souls carry the game into the battle.
void start_monologue(Point place);
