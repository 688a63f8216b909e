// The longer texts of the title and of the older title.
#pragma once

#include <string>

std::string key_help();
std::string return_hint();
std::string about_text();

/// The monologue before a new game. Its length times the tombstone.
std::string start_text();
std::string older_start_text();
