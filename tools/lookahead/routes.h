#pragma once

#include <span>
#include <string_view>

#include "lookahead/player.h"

/// The way from the game's very first screen to the end of one battle.
struct Route {
  std::string_view name;
  void (*play)(Player& player);
};

std::span<const Route> routes();
