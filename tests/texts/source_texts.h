// The game's texts as they stand in its sources.
#pragma once

#include <string>
#include <vector>

/// A string literal, joined with those that continue it.
struct Literal {
  std::string text;
  std::string where;  // file and line
  /// Words for the player: it is Chinese, or it has letters and shares its statement with Chinese.
  /// The runtime has none, and what is thrown is shown by the system in a window of its own.
  bool for_the_player = false;
};

/// Every one under src/.
std::vector<Literal> source_literals();

bool has_chinese(const std::string& text);
