#pragma once

#include <deque>

#include "lookahead/footpaths.h"
#include "lookahead/menus.h"
#include "lookahead/timeline.h"

struct Effort {
  int beat = 4;       // frames between changes of the keys
  int horizon = 160;  // frames looked ahead
  int width = 128;    // the most futures followed at once
};

struct Move {
  Keys keys;
  int frames;
  // What it was seen to do.
  double hp_lost = 0;
  bool fatal = false;

  friend bool operator==(Move a, Move b) { return a.keys == b.keys && a.frames == b.frames; }
};
using Plan = std::deque<Move>;

/// Finds keys by trying them on the game itself, and leaves the game as it found it.
///
/// It is a beam search. Beat by beat, every possible move is tried in each of a few futures, and
/// the cheapest and most varied results are kept. The beam starts narrow, and is widened only while
/// the best plan costs HP. Then it also tries lingering for part of a beat, which shifts all the
/// beats that follow against the rhythm of the attack.
class Search {
 public:
  explicit Search(Effort effort) : effort_(effort) {}

  /// Reaches to the horizon, or to the end of the present activity. `earlier` is what is left of
  /// the last plan, which the new one need not keep but will not fall behind.
  Plan plan(const Tactics& tactics, const Plan& earlier);

 private:
  struct Future;
  struct Step;
  struct Task;

  /// Nothing when every future loses more than `most_hp`.
  std::optional<Plan> beam(const Task& task, int width, int linger, double most_hp);
  std::vector<Move> moves_from(const Future& future, const Task& task, int width, int linger);
  Step try_move(const Future& from, Move move, const Task& task);
  Future follow(const Step& step);
  double play(const Future& from, Move move);
  double impatience();

  Effort effort_;
  Timeline timeline_;
  Footpaths footpaths_;
};
