/*
 * Uses, equips and drops items and checks the report, the stats and the slots that result. Most
 * tests put the item between two tacos, so that removing or swapping it shows on both sides. Each
 * starts from a new game, whose twig and bandage are what the first swaps hand back.
 */
#include "core/items.h"

#include <gtest/gtest.h>

#include "core/core.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "support/test_game.h"

class Items : public testing::Test {
 protected:
  Items() { gs().player() = new_game_defaults(); }

  /// Uses the item from the middle of three, and gives the report.
  std::string use_between_tacos(int item) {
    gs().item_list = {items::taco, item, items::taco};
    gs().item_option = 1;
    use();
    return gs().menu_text_string;
  }

  TestGame game;
};

TEST_F(Items, FoodHealsUpToTheMaximumAndLeaves) {
  gs().hp = 5;
  // From 5 hp the candy heals its full 10. The second would bring 15 to 25, so hp stops at the
  // maximum of 20 and the report changes.
  EXPECT_EQ(use_between_tacos(items::candy), "You ate Candy.|\r\n\tYou recovered 10hp.");
  EXPECT_EQ(gs().hp, 15);
  EXPECT_EQ(use_between_tacos(items::candy), "You ate Candy.|\r\n\tYour HP was maxed out.");
  EXPECT_EQ(gs().hp, 20);
  EXPECT_EQ(gs().item_list, (Inventory{items::taco, items::taco}));
}

TEST_F(Items, TheLastDreamAndTheNoisyHotDogDoMore) {
  gs().hp = 1;
  use_between_tacos(items::last_dream);
  EXPECT_EQ(gs().hp, 20);
  EXPECT_TRUE(gs().hope);
  use_between_tacos(items::noisy_hot_dog);
  game.run("wait 44\nexpect obj_shit_surf.count 1\nwait 1\nexpect obj_shit_surf.count 0");
}

TEST_F(Items, EquippingSwapsWithTheSlot) {
  EXPECT_EQ(use_between_tacos(items::football_glove),
            "You equiped Football Glove.|\r\n\tYour atk increased by 5.");
  EXPECT_EQ(gs().item_list, (Inventory{items::taco, items::twig, items::taco}));
  EXPECT_EQ(std::pair(gs().arm, gs().atk_add), std::pair(items::football_glove, 5));

  EXPECT_EQ(use_between_tacos(items::reading_glasses),
            "You equiped Reading Glasses.|\r\n\tYour def increased by 12.|\r\n"
            "\tYour invincible time was extended.");
  EXPECT_EQ(gs().item_list[1], items::bandage);
}

TEST_F(Items, TheTwigTypesNothingAndLeavesNothingToWaitFor) {
  // Other code takes a menu_text_index of 0 to mean that typing is over. The twig makes no text
  // that could count down to it, so whatever an earlier text left there must be cleared.
  for (int stale_count : {17, -40}) {
    gs().menu_text_index = stale_count;
    use_between_tacos(items::twig);
    EXPECT_FALSE(exists<menu_text>());
    EXPECT_EQ(gs().menu_text_index, 0);
    EXPECT_EQ(gs().item_list[1], items::twig);
  }
}

TEST_F(Items, TheInventoryStaysPacked) {
  // All nine slots are taken, so adding fails. Dropping slot 2, the 7, moves the later items up by
  // one, and the candy then goes into the freed last slot.
  gs().item_list = {5, 6, 7, 8, 1, 1, 1, 1, 9};
  EXPECT_FALSE(item_add(items::candy));
  gs().item_option = 2;
  threw();
  EXPECT_EQ(gs().menu_text_string, "You dropped Nice Cream.");
  EXPECT_EQ(items_carried(), 8);
  EXPECT_TRUE(item_add(items::candy));
  EXPECT_EQ(gs().item_list, (Inventory{5, 6, 8, 1, 1, 1, 1, 9, 2}));
}
