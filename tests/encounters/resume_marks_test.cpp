// Where the attacks and the props hand a battle back to its script.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "encounters/cactus/attacks.h"
#include "encounters/marigold/script.h"
#include "encounters/peashooter/script.h"
#include "encounters/sunflower/script.h"
#include "support/test_battle.h"

namespace {

struct Place {
  const char* room;
  int turn;
  // Only a reference is kept, so a mark must outlive the table.
  const Mark& mark;
  int entry;  // of the turn's row
};

// One mark may stand in several turns, as after_wordless does in three, so it is looked up within
// a single row.
const Place places[] = {
    {"sunflower_ne_battle", 1, planted, 5},
    {"sunflower_ne_battle", 7, dazzled, 2},
    {"sunflower_ne_battle", 8, spent, 3},
    {"marigold_pe_battle", 9, curtain_call, 3},
    {"cactus_ge_battle", 10, last_words, 5},
    {"peashooter_ge_battle", -1, at_challenge, 3},
    {"peashooter_ge_battle", -1, after_greeting, 5},
    {"peashooter_ge_battle", 7, empty_pod, 3},
    {"peashooter_ge_battle", 8, at_last_stand, 8},
    {"peashooter_ge_battle", 10, after_wordless, 1},
    {"peashooter_ge_battle", 13, after_wordless, 1},
    {"peashooter_ge_battle", 15, after_wordless, 1},
    {"peashooter_ge_battle", 16, after_giant_pea, 3},
};

// Turn -1 reads row 0, which is why the first two peashooter marks are sought there. The row is
// returned as a copy that a test may edit without changing the script.
Row row_of(const Place& place) {
  gs().turn = place.turn;  // a script may hold only the rows of its phase
  return encounter().script().at(std::max(place.turn, 0));
}

TEST(ResumeMarks, StandBeforeTheEntryThatGoesOn) {
  for (const Place& place : places) {
    // The battle must be open before the row is fetched, since the encounter and the turn number
    // belong to the room in play.
    TestBattle battle(place.room);
    EXPECT_EQ(number_at(row_of(place), place.mark), place.entry)
        << place.room << ", turn " << place.turn << ": " << place.mark.name;
  }
}

TEST(ResumeMarks, ALineWrittenBeforeOneIsCaught) {
  const Place& place = places[0];
  TestBattle battle(place.room);
  Row row = row_of(place);
  // A line put in ahead of the mark moves it from entry 5 to 6, which shows that the table test
  // would notice such an edit.
  row.insert(row.begin() + 1, line(0, "Ahem.", "咳。"));
  EXPECT_EQ(number_at(row, place.mark), place.entry + 1);

  // With all marks erased the lookup must return nothing, not some default position.
  std::erase_if(row, [](const Entry& entry) { return std::holds_alternative<MarkedPlace>(entry); });
  EXPECT_EQ(number_at(row, place.mark), std::nullopt) << "a row that has lost its mark";
}

}  // namespace
