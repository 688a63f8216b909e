#pragma once

#include <functional>

#include "lookahead/ledger.h"
#include "lookahead/recording.h"
#include "lookahead/search.h"

/// Plays the running game for real, by keys alone. It throws when it dies or gets nowhere.
class Player {
 public:
  using Goal = std::function<bool()>;

  Player(Effort effort, Ledger& ledger, Recording& recording)
      : beat_(effort.beat), search_(effort), ledger_(ledger), recording_(recording) {}

  // For the screens before a battle, where nothing can go wrong.
  void wait(int frames);
  void press(Key key, int times = 1);

  /// Looks ahead, and plays on until the goal is met.
  void play_until(const Goal& goal, const Tactics& tactics = {});

 private:
  /// Gives the HP lost.
  double play(Move move);

  int beat_;
  Search search_;
  Ledger& ledger_;
  Recording& recording_;
};
