// Driver scripts that lead by keys from a first start, in an empty folder, into the game.
#pragma once

#include <string>

#include "core/front_end/replays.h"

enum class Language { english, chinese };

std::string keys_to_title(Language language = Language::english);
std::string keys_to_new_game(Language language = Language::english);
/// Zompot's card on the title leads nowhere, so his road takes a short cut to the older chooser.
std::string keys_to_replay(Card card, Language language = Language::english);
