#pragma once

/// At most how many times its floor each stress scene may take at the median.
inline constexpr double bullets_limit = 1.5;
inline constexpr double capture_limit = 1.0;

/// Times the runtime alone under loads heavier than any of the game's, each against the same load
/// drawn bare, and prints the figures. False when one misses its target.
bool stress_runtime();
