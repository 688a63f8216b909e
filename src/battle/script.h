// A battle's script: for each turn a row of entries, which the director plays one by one.
//
//   {2, {line(stern, "Stop hopping!", "别蹦了！"),
//        cue("#b", 30, [] { black_time(20); }),
//        enemy_turn_cue()}},
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/kind.h"

/// A line in the speech bubble.
struct Speech {
  int face;  // the speaker's frame
  std::string text;
  int hold;  // frames until the typed line closes by itself; 0 waits for a key
};

struct SpeakerChange {
  const KindInfo* speaker;
};

/// The director hides the bubble, moves on to the next entry and sets it going; then it runs the
/// effect, which therefore has the last word on all three.
struct Cue {
  std::string word;
  int next_in;  // frames; 0 leaves it to something else to resume the director
  std::function<void()> effect;
};

/// A place in a row at which something outside the script resumes the director, so that a line
/// added to the row cannot move it. A battle names each of its places once:
///
///   inline constexpr Mark planted{"planted"};
///
/// and stands it in the row before the entry that is to play next: `mark(planted)`.
struct Mark {
  std::string_view name;
};

/// A mark standing in a row. It plays nothing, and the entries are counted as if it were not there.
struct MarkedPlace {
  const Mark* mark;
};

using Entry = std::variant<Speech, SpeakerChange, Cue, MarkedPlace>;
using Row = std::vector<Entry>;
/// Rows by turn. Turn -1 plays row 0.
using Script = std::map<int, Row>;

inline constexpr int same_face = -1;

MarkedPlace mark(const Mark& place);

/// The entry of `row` that plays at `number`, from 0, or null past the last.
const Entry* entry_at(const Row& row, int number);
/// The number of the entry that `place` stands before, if it stands in `row`.
std::optional<int> number_at(const Row& row, const Mark& place);

Speech line(int face, std::string english, std::string chinese, int hold = 0);

/// The first instance of a kind of Speaker takes over.
template <class Who>
SpeakerChange speaker() {
  return {&kind_of<Who>()};
}

/// The next entry plays `next_in` frames later.
Cue cue(std::string word, int next_in, std::function<void()> effect);
/// The next entry plays when something resumes the director.
Cue waiting_cue(std::string word, std::function<void()> effect);

// These two rewind the row, run the battle's extras and hand the battle over.
Cue my_turn_cue(std::function<void()> extras = {});     // "#s"
Cue enemy_turn_cue(std::function<void()> extras = {});  // "#c"
