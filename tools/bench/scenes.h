#pragma once

#include <string>
#include <vector>

// Each prints its figures, and gives false when one misses its target.

/// How long it takes from nothing to the first picture.
bool time_start();

/// Plays driver scripts with every frame drawn and every sound mixed, and times each turn of each
/// room on the way.
bool time_scenes(const std::vector<std::string>& script_files);

/// Plays the opening of every battle ten times over in one game, and watches its memory.
bool watch_memory();
