#pragma once

#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/save_file.h"
#include "core/stats.h"
#include "support/test_game.h"

/// A new game's player, just arrived in a battle room.
class TestBattle : public TestGame {
 public:
  explicit TestBattle(const std::string& room = "battle_test") {
    wait(1);
    gs().player() = new_game_defaults();
    save_file();
    run("room " + room);
    wait(15);
  }

  /// Confirms every speech, and nothing else, until the battle comes to `state`.
  void talk_until(WhoseTurn state, int limit = 5000) {
    while (gs().whoseTurn != state) {
      if (--limit < 0) throw std::runtime_error("the battle never came to that state");
      if (exists<say_text>() && gs().say_text_index <= 0) run("hold z\nwait 1\nrelease z");
      if (gs().whoseTurn != state) wait(1);
    }
  }

  /// A value after each of the next frames.
  template <class Probe>
  std::vector<double> watch(int frames, Probe probe) {
    std::vector<double> values;
    while (frames-- > 0) {
      wait(1);
      values.push_back(probe());
    }
    return values;
  }
};

/// A row without its words and its marks, as in "S0 S2(20) > #c": faces, holds, speaker changes
/// and cues.
inline std::string outline(const Row& row) {
  std::string text;
  for (const Entry& entry : row) {
    if (std::holds_alternative<MarkedPlace>(entry)) continue;  // they play nothing
    if (!text.empty()) text += " ";
    if (const auto* speech = std::get_if<Speech>(&entry)) {
      text += "S" + std::to_string(speech->face);
      if (speech->hold > 0) text += "(" + std::to_string(speech->hold) + ")";
    } else {
      text += std::holds_alternative<Cue>(entry) ? std::get<Cue>(entry).word : ">";
    }
  }
  return text;
}
