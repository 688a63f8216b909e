#pragma once

#include <string>
#include <vector>

// Each prints its figures, and gives false when one misses its target.

/// How long it takes from nothing to the first picture.
bool time_start();

/// At most how many times its floor a scene of a playthrough may take at the median: the capture's
/// for a scene that mostly captures the screen, the bullets' for any other.
inline constexpr double capture_scene_limit = 1.3;
inline constexpr double bullets_scene_limit = 3.0;
/// The heaviest scene of all: the final battle's last turn, with a glitch over the whole screen.
inline constexpr const char* final_turn_name = "omg_flower_pot_battle, turn 13";
inline constexpr double final_turn_limit = 0.45;

/// Plays driver scripts with every frame drawn and every sound mixed, and times each turn of each
/// room on the way, against the floor drawn between its frames. No frame may pass 33 ms.
bool time_scenes(const std::vector<std::string>& script_files);

/// Plays the opening of every battle ten times over in one game, and watches its memory.
bool watch_memory();
