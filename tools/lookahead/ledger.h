#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "core/game_state.h"

/// Prints a line for each turn played: how long it was, what it cost, and what did the harm.
class Ledger {
 public:
  explicit Ledger(std::ostream& output);

  /// After every frame.
  void observe();
  /// Prints the turn that is still open, and the sum.
  void close();

 private:
  struct Line {
    std::string room, turn;
    int frames_under_fire = 0;
    double hp_lost = 0;
    double hp_left = 0;
    long first_hit = 0;  // the frame
    std::map<std::string_view, double> lost_to = {};
  };

  std::string turn_name();
  void print_line();

  std::ostream& output_;
  Line line_;
  double hp_ = 0;
  double total_lost_ = 0;
  WhoseTurn state_ = WhoseTurn::none;
  bool counter_attack_ = false;
};
