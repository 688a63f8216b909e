/*
 * Runs short driver scripts on a fresh test game and checks what they print, or the message they
 * fail with.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace {

TEST(Driver, ReadsAndWritesTheGamesValues) {
  TestGame game;
  // gold still prints 7 after it is set to 1, because keep holds it. view.x prints with two
  // decimals, as 19.50.
  EXPECT_EQ(game.run(R"(
    set item_list[2] 5     # a comment
    seed 4294967295
    keep box.x 1           # there is none yet
    keep gold 7
    set gold 1
    wait 3
    print gold
    print item_list[2]
    print whoseTurn
    set view.x 19.5
    expect view.x 19.5
    print view.x
    until frame 10 7 z
    print room
  )"),
            "7\n5\nnone\n19.50\nlanguage\n");
}

TEST(Driver, NamesTheLineAndTheReasonOfAFailure) {
  const std::pair<std::string, std::string> cases[] = {
      {"expect room menu", "room is language, not menu"},
      {"until frame 50 5", "after 5 frames"},
      {"print nonsense", "unknown name nonsense"},
      {"press q", "unknown key q"},
      {"wait", "no command wait"},
      {"wait -1", "not a whole number"},
      {"set frame 3", "cannot be set"},
      {"print box.x", "there is no box"},
      {"shot absent/picture.png", "Could not write"},
  };
  for (const auto& [command, reason] : cases) {
    TestGame game;
    EXPECT_THAT([&] { game.run("wait 1\n" + command); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::StartsWith("line 2: "), testing::HasSubstr(reason))));
  }
}

}  // namespace
