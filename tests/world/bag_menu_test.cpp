/*
 * Plays the bag menu with key scripts and follows whoseTurn, which tells the open level: bag, then
 * bag_item, bag_item_option and dialog, and walking once it is closed.
 */
#include "core/items.h"
#include "core/typewriter.h"
#include "support/overworld_test.h"

class BagMenu : public OverworldTest {};

TEST_F(BagMenu, AnEmptyBagIsGreyAndShutAndCallNeedsAPhone) {
  // Up from the first entry wraps to the last one that can be chosen: 1 without a phone, 2 once
  // there is one.
  game.run("press c\npress z\nexpect whoseTurn bag\npress up\nexpect option 1\npress x");
  gs().phone_list[0] = 1;
  game.run("expect whoseTurn walking\npress c");
  EXPECT_EQ(the<menu_text_static>().color, colors::grey);
  game.run("press up\nexpect option 2\npress z\nexpect whoseTurn bag_phone");
}

TEST_F(BagMenu, AHeldKeyCountsOnceAndGoingBackKeepsTheEntries) {
  gs().item_list = {items::candy};
  // Held for five frames, c and x still move by a single level. Ctrl closes the whole menu from
  // the item list.
  game.run(R"(
    hold c
    wait 5
    expect whoseTurn bag
    release c
    press z
    press down
    press z                 # an empty slot
    expect whoseTurn bag_item
    press up
    press z
    expect whoseTurn bag_item_option
    hold x
    wait 5
    expect whoseTurn bag_item
    release x
    wait 1
    press x
    expect menu_text_static.count 2
    press z
    press ctrl
    expect whoseTurn walking
    expect menu_text_static.count 0
    expect obj_soul_overworld.count 0
  )");
}

TEST_F(BagMenu, EachActionReportsAndWaitsForItsTextBeforeFreeingTheWalker) {
  const struct {
    int item;
    const char* keys;
    std::string report;
    int left_in_slot;
  } cases[] = {
      {items::candy, "", "You ate Candy.", items::taco},
      {items::candy, "press right", item_info(items::candy), items::candy},
      {items::candy, "press left", "You dropped Candy.", items::taco},
  };
  for (const auto& [item, keys, report, left_in_slot] : cases) {
    gs().item_list = {item, items::taco};
    game.run(std::string("press c\npress z\npress z\n") + keys);
    // The first z picks the action; the other two come while its report is being typed and must
    // not close it.
    game.run("press z\npress z\npress z\nexpect whoseTurn dialog");
    EXPECT_TRUE(gs().menu_text_string.starts_with(report)) << gs().menu_text_string;
    // Once the candy is eaten or dropped, the taco moves up into slot 0.
    EXPECT_EQ(gs().item_list[0], left_in_slot);
    game.run("press x\npress z\nexpect whoseTurn walking");
  }
}

TEST_F(BagMenu, TheTwigTypesNothingAndItsEmptyBoxStillCloses) {
  gs().item_list = {items::twig};
  // The turn goes to dialog with no menu_text to wait for, so a single z closes it.
  game.run("press c\npress z\npress z\npress z\nwait 3\nexpect whoseTurn dialog");
  game.run("expect menu_text.count 0\npress z\nexpect whoseTurn walking");
  EXPECT_EQ(gs().item_list[0], items::twig);
}
