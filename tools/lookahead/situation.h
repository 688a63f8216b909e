// What the player makes of the screen.
#pragma once

#include "runtime/kind.h"

/// A plan never reaches from one of these into the next. If it did, the best way to avoid an
/// attack would be to stay in the menu.
enum class Activity { choosing, walking, enduring };
Activity activity();

/// Whether the arrows move the soul or the walker.
bool steering();

/// The stats watcher sees to the death in the next frame, which is never played.
bool dying();

/// Runs a frame and gives the HP lost in it. An error of the game is thrown.
double run_frame();

/// The soul in a battle, and else the walker, if there is one.
const Instance* hero();

/// What the player wants to reach just now, if anything: a trigger, a key, a flying button.
const Instance* lure();

/// How many more hits Marigold's basketballs need. Their deadline lies far beyond the horizon.
int shots_owed();

/// Tells apart the places that a search has reached, so that it can keep a varied few.
class Bearing {
 public:
  Bearing();  // as things stand

  /// Roughly in pixels; 0 when there is no reason to keep both.
  double distance_to(const Bearing& other) const;

 private:
  /// Besides the place, what decides where the hero can go next.
  struct Stance {
    int state = 0;
    int momentum = 0;
    unsigned spent_keys = 0;
    friend bool operator==(Stance, Stance) = default;
  };

  Point place_;
  Stance stance_;
  double field_ = 0;  // a checksum of all that flies, since earlier moves may have changed it
};
