/*
 * Sets a level or equipment by hand and lets one frame derive the stats from it, then checks that
 * starting play twice leaves nothing running double.
 */
#include "core/stats.h"

#include <gtest/gtest.h>

#include "core/items.h"
#include "core/walker.h"
#include "support/test_game.h"

TEST(Stats, FollowFromLvAndCutHpBack) {
  struct Case {
    int lv, hp_max, atk, def;
  };
  TestGame game;
  // Up to LV 19 these rows follow hp_max = 16 + 4 * LV and atk = 8 + 2 * LV: LV 17 gives 84 and
  // 42. LV 20 breaks both with 99 and 50.
  for (Case c : {Case{0, 16, 8, 9}, Case{1, 20, 10, 10}, Case{4, 32, 16, 10}, Case{5, 36, 18, 11},
                 Case{17, 84, 42, 14}, Case{19, 92, 46, 14}, Case{20, 99, 50, 15}}) {
    gs().lv = c.lv;
    gs().hp = gs().hp_max = 500;
    game.wait(1);
    EXPECT_EQ(std::tuple(gs().hp_max, gs().hp, gs().atk, gs().def),
              std::tuple(c.hp_max, c.hp_max, c.atk, c.def))
        << "LV " << c.lv;
  }
}

TEST(Stats, StartingEquipmentGivesNoBonus) {
  TestGame game;
  gs().arm = items::shovel_of_brodd;
  gs().armor = items::party_hat;
  game.wait(1);
  EXPECT_EQ(std::pair(gs().atk_add, gs().def_add), std::pair(99, 10));
  gs().arm = items::twig;
  gs().armor = items::bandage;
  game.wait(1);
  EXPECT_EQ(std::pair(gs().atk_add, gs().def_add), std::pair(0, 0));
}

TEST(Play, StartingAgainLeavesOneWalkerAndOneClock) {
  TestGame game;
  gs().room_ = Room::unsodded_wall_nut_bowling;
  start_play();
  game.wait(10);
  EXPECT_EQ(start_play().position(), (Point{100, 220}));
  // The clock counts 30 frames to a second, from the second start: 59 frames give 1 and 60 give 2.
  // A clock left from the first start would be at 2 already.
  game.wait(59);
  EXPECT_EQ(count<Walker>(), 1);
  EXPECT_EQ(gs().time, 1);
  game.wait(1);
  EXPECT_EQ(gs().time, 2);
}
