/*
 * Checks how the battle box eases to new edges, how a jump replaces an easing, and how the box
 * fades out.
 */
#include "core/box.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "support/test_game.h"

class Box : public testing::Test {
 protected:
  Box() {
    create<box>();
    set_box(square_box);
  }

  // Members are built before the constructor's body runs, so the game already exists when the box
  // is created.
  TestGame game;
};

TEST_F(Box, EasesByHalvesAndLandsOneFrameLater) {
  set_box(menu_box, 10);
  game.wait(1);
  // The left edge goes from 254 to 24 and covers half the remaining way each frame: 139, then
  // 81.5. After ten frames about 0.2 is left, and the eleventh sets it exactly.
  EXPECT_EQ(gs().left, 139);
  game.wait(1);
  EXPECT_EQ(gs().left, 81.5);
  game.wait(8);
  EXPECT_GT(gs().left, 24);
  game.wait(1);
  EXPECT_EQ(box_edges(), menu_box);
}

TEST_F(Box, ASlideDuringAnEasingLastsUntilItLands) {
  set_box(menu_box, 2);
  gs().left += 100;
  game.wait(2);
  // The easing moves the edge by fixed amounts, not towards the goal, so the extra 100 survives:
  // 354 - 115 - 57.5 = 181.5.
  EXPECT_EQ(gs().left, 181.5);
  game.wait(1);
  EXPECT_EQ(gs().left, 24);
}

TEST_F(Box, AJumpEndsTheEasing) {
  set_box(menu_box, 1);
  game.wait(1);
  set_box(hidden_box);
  game.wait(3);
  EXPECT_EQ(box_edges(), hidden_box);
}

TEST_F(Box, FadesOutInTwentyFrames) {
  the<box>().fade_out();
  game.wait(19);
  EXPECT_GT(the<box>().alpha, 0);
  game.wait(1);
  EXPECT_EQ(the<box>().alpha, 0);
}
