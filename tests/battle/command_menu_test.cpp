/*
 * Walks through the player's menus with key presses and checks the cursor, the labels and whose
 * turn follows. Each test starts in the player's turn against three seedlings, with the cursor on
 * the fight command. Choices stay in the game state between presses, so the later key strings in a
 * test depend on where the earlier ones left the cursor.
 */
#include <gmock/gmock.h>

#include "battle/buttons.h"
#include "battle/fight_effects.h"
#include "core/items.h"
#include "core/typewriter.h"
#include "support/test_battle.h"

namespace {

using testing::ElementsAre;

class MenuTest : public testing::Test, protected TestBattle {};

std::vector<std::string> labels() {
  std::vector<std::string> texts;
  for (const auto& label : each<menu_text_static>()) texts.push_back(label.menu_text_static_string);
  return texts;
}

TEST_F(MenuTest, TheCommandsWrapAndTheChosenOneStaysLit) {
  press("left");
  EXPECT_EQ(soul().position(), (Point{505, 450}));
  EXPECT_EQ(the<mercy_button>().frame, 1);
  // From mercy, the first right wraps round to fight and the second reaches act.
  press("right right z");
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::name_act);
  EXPECT_EQ(the<act_button>().frame, 1);
  EXPECT_EQ(the<fight_button>().frame, 0);
  EXPECT_EQ(the<mercy_button>().frame, 0);
}

TEST_F(MenuTest, OnlyTheFightListHasHpBars) {
  press("z");
  EXPECT_EQ(count<enemy_hp_image_menu>(), 3);
  press("x right z");
  EXPECT_FALSE(exists<enemy_hp_image_menu>());
  // Goes back to fight and picks a target, after which the bars must be gone as well.
  press("x left z z");
  EXPECT_FALSE(exists<enemy_hp_image_menu>());
}

TEST_F(MenuTest, ActLeadsThroughItsGridToAResultThatPassesTheTurn) {
  press("right z up z");
  EXPECT_EQ(gs().enemy_option, 2);
  EXPECT_THAT(labels(), ElementsAre("Check", "-", "-", "-", "-", "-"));
  press("up left");
  EXPECT_EQ(gs().act_option, 5);
  // The z falls on an empty slot and is refused, so x leads back to the names.
  press("z x");
  EXPECT_THAT(labels(), ElementsAre("Seedling A", "Seedling B", "Seedling C"));

  // Down and right undo the earlier up and left, from option 5 back to Check at 0. The last x and
  // z come while the result is being typed.
  press("z down right z x z");
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::dialog_nk) << "no key cuts a result short";
  EXPECT_EQ(gs().menu_text_string, chosen_enemy().info);
  frames_until(menu_text_done);
  press("z");
  EXPECT_EQ(gs().turn, 1);
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::enemy);
}

TEST_F(MenuTest, ItemsTurnPagesAndEmptySlotsAreRefused) {
  press("right right z");
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::me);
  EXPECT_EQ(the<item_button>().frame, 3);

  gs().item_list = {items::taco, items::taco, items::taco, items::candy};
  gs().hp = 1;
  press("z up z");
  // Three pages of three slots make nine. Up from the first slot wraps to the ninth, which is
  // empty and refuses z.
  EXPECT_THAT(labels(), ElementsAre("-", "-", "-", "Page 3"));
  // Four steps on from the ninth slot lead through the first three to the fourth, the candy on
  // page 2.
  press("down down down down");
  EXPECT_THAT(labels(), ElementsAre(item_name(items::candy), "-", "-", "Page 2"));
  press("z");
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::dialog_nk);
  EXPECT_THAT(labels(), ElementsAre());
  EXPECT_GT(gs().hp, 1);
  EXPECT_EQ(items_carried(), 3);
}

TEST_F(MenuTest, TheKeyThatBacksOutDoesNotHurryTheLine) {
  press("z");
  run("hold x\nwait 4");
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::me);
  EXPECT_FALSE(menu_text_done());
  // A fresh press completes the line, whereas the held key did not.
  run("release x\nwait 1\npress x");
  EXPECT_TRUE(menu_text_done());
}

TEST_F(MenuTest, ALateFlavourLineLeavesAQuickResultAlone) {
  gs().option = static_cast<int>(Command::act);
  my_turn();
  press("z z z");
  // Leaves time for the flavour line of my_turn() to arrive, which must not replace the result.
  wait(10);
  EXPECT_EQ(gs().menu_text_string, chosen_enemy().info);
}

TEST_F(MenuTest, SpareEndsTheBattleOnlyWhenSomeoneCanBeSpared) {
  press("left z z");
  EXPECT_EQ(gs().turn, 1);

  gs().enemy_list[1]->mercy = true;
  my_turn();
  // One z is enough here, as the cursor is still on mercy from before.
  press("z");
  EXPECT_EQ(the<menu_text_static>().color, colors::yellow);
  press("z");
  EXPECT_EQ(current_room(), Room::room25);
}

TEST_F(MenuTest, SuicideIsADeath) {
  press("left z down z");
  EXPECT_EQ(current_room(), Room::soul_break_animate);
}

}  // namespace
