// A running count of what code does that the rest of the game can see, so that a check can tell
// that some stretch of code did none of it.
#pragma once

/// Instances created and destroyed, random numbers drawn and sounds played, since the program
/// began. Two readings differ when any of it happened between them.
struct Tally {
  long created = 0;
  long destroyed = 0;
  long draws = 0;
  long sounds = 0;
  friend bool operator==(const Tally&, const Tally&) = default;
};

namespace detail {
inline Tally tally;  // kept by the runtime as it goes
}  // namespace detail

inline const Tally& tally() { return detail::tally; }
