/*
 * Checks the player's strike, from the damage formula and the pointer to the shaking body and the
 * removal of the dead. Some tests play the whole strike with keys. Others call land(), which skips
 * the pointer and applies a given damage at once. Timings are measured in frames, each counted
 * from the event before it.
 */
#include <gmock/gmock.h>

#include "battle/fight_effects.h"
#include "core/items.h"
#include "support/test_battle.h"

namespace {

class FightTest : public testing::Test, protected TestBattle {
 protected:
  void land(int damage) {
    gs().whoseTurn = WhoseTurn::none;
    // land_strike() works from this value, so it has to be set first.
    gs().damage = damage;
    land_strike(1);
    wait(1);
  }
};

TEST_F(FightTest, DamageFallsOffFromTheMiddle) {
  EXPECT_EQ(raw_damage(0), 90);
  // The loss is 1 for every 5 pixels from the middle: 90 - 135 / 5 = 63.
  EXPECT_EQ(raw_damage(135), 63);
  EXPECT_EQ(raw_damage(270), 36);

  gs().hp -= 12;
  // Lost HP do not weaken the strike.
  EXPECT_EQ(raw_damage(0), 90);
  gs().arm = items::obsolete_newspaper;
  gs().atk_add = 12;
  EXPECT_EQ(raw_damage(0), 210);
}

TEST_F(FightTest, AStrikeKeepsItsTiming) {
  enemy_record& target = chosen_enemy();
  target.def = 10;
  press("z z");
  run("wait 18\nhold z\nwait 1");
  // Read now, while the pointer still exists; the 10 is the target's defence.
  const int expected = raw_damage(std::abs(the<fight_pointer>().x - 320)) - 10;
  // Holds only if the pointer stopped within 50 pixels of the middle, since 90 - 50 / 5 - 10 = 70.
  EXPECT_GT(expected, 70);

  EXPECT_EQ(frames_until(exists<attack>), 20);
  EXPECT_EQ(frames_until(exists<atk_num>), 23);
  EXPECT_EQ(gs().turn, 1);
  EXPECT_EQ(frames_until([&] { return target.hp == 100 - expected; }), 10);
  EXPECT_EQ(frames_until([] { return !exists<enemy_hp_image_objects>(); }), 21);
  EXPECT_EQ(frames_until([] { return gs().whoseTurn == WhoseTurn::enemy; }), 10);
  EXPECT_EQ(box_edges(), square_box);
}

TEST_F(FightTest, AsTheBoxClosesInTheBoardKeepsItsPixelsSquareAndThePointerKeepsInside) {
  press("m z z");           // without the touch pad over the box
  run("wait 36\npress z");  // near the right end
  const Instance& board = *first(*find_kind("fight_board"));
  const Instance& pointer = the<fight_pointer>();
  // Makes sure the pointer is far enough out for the closing box to reach it.
  ASSERT_GT(pointer.x, 560);
  frames_until([&] { return board.alpha < 1; });
  const Rect sheet{board.x - 288, board.y - 60, board.x + 288, board.y + 60};

  for (int frame = 0; frame < 8; ++frame) {  // while the board can still be seen
    const Image picture = this->picture();   // of the next frame
    // Read after the picture, so that the edges belong to the frame just drawn.
    const Rect open = inside_box();
    int board_pixels = 0;
    // Each art pixel covers a block of 2 by 2, so the loops go from block to block and compare the
    // other three corners with the first.
    for (int y = static_cast<int>(sheet.top); y < sheet.bottom; y += 2) {
      for (int x = static_cast<int>(sheet.left); x < sheet.right; x += 2) {
        const bool inside = x >= open.left && x + 2 <= open.right;
        // The 4 pixels next to the opening are the box's line and are not checked. Beyond them
        // everything must be black, the pointer included.
        const bool beyond_line = x + 2 <= open.left - 4 || x >= open.right + 4;
        const bool under_pointer = std::abs(x - pointer.x) < 12;
        const Pixel pixel = picture.at(x, y);
        if (beyond_line) {
          ASSERT_EQ(pixel.color, colors::black) << x << ", " << y << " in frame " << frame;
        } else if (inside && !under_pointer) {
          board_pixels += pixel.color != colors::black;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
            ASSERT_EQ(picture.at(x + dx, y + dy), pixel) << x << ", " << y << " in frame " << frame;
          }
        }
      }
    }
    // A board that had vanished would pass the checks above, so enough of it must be lit.
    EXPECT_GT(board_pixels, 1000) << "frame " << frame;
  }
}

TEST_F(FightTest, DefenceCanTakeAllOfIt) {
  chosen_enemy().def = 50;
  land(30);
  wait(15);
  // 30 - 50 is raised to 0, so the target is not healed.
  EXPECT_EQ(gs().damage, 0);
  EXPECT_EQ(chosen_enemy().hp, 100);
}

TEST_F(FightTest, TheBodyShakesAndEndsWhereItWas) {
  const Instance& anchor = *chosen_enemy().main;
  const double home = anchor.x;
  land(1);
  std::vector<double> offsets = watch(30, [&] { return anchor.x - home; });
  // Drops repeated neighbours, which leaves the order of the positions but not how long each one
  // lasts.
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  EXPECT_THAT(offsets, testing::ElementsAre(10, -10, 8, -8, 6, -6, 4, -4, 2, -2, 0));

  as<BodyAnchor>(*chosen_enemy().main)->dodge();
  wait(20);
  EXPECT_EQ(anchor.x, home - 105);
}

TEST_F(FightTest, TheDeadLeaveTheListWithoutAGap) {
  gs().enemy_option = 1;
  const enemy_record& victim = chosen_enemy();
  land(9999);
  wait(27);
  EXPECT_EQ(victim.hp, 0);
  EXPECT_EQ(gs().enemy_list[1]->name, "Seedling C");
  EXPECT_FALSE(gs().enemy_list[2]);

  // Slot 2 is empty now, so opening the list has to bring the choice back to the last enemy, 1.
  gs().enemy_option = 2;
  my_turn();
  press("z");
  EXPECT_EQ(gs().enemy_option, 1);
}

}  // namespace
