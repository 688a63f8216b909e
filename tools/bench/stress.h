#pragma once

/// Times the runtime alone under loads heavier than any of the game's, and prints the figures.
/// False when one misses its target.
bool stress_runtime();
