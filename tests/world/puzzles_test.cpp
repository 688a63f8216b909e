/*
 * Plays the puzzles of the overworld frame by frame: the levers, the slot machine with its prizes
 * and rainbows, the rolling nuts and the keys among them, and the fog. The draws are seeded, so a
 * test can name the prize it expects. To check a prize, draw_at_slot_machine comes first and
 * leaves the reels at rest, and read_on then collects what the machine says until the dialog ends.
 */
#include "core/items.h"
#include "support/overworld_test.h"
#include "world/fog.h"
#include "world/puzzle_mode.h"

class Puzzles : public OverworldTest {
 protected:
  void pull(double lever_x) {
    stand({lever_x, 212});
    game.run("press z");
  }

  /// Pays for a draw, and waits until the reels have stopped.
  void draw_at_slot_machine(int seed) {
    enter(Room::unsodded_slot_machine, {300, 256});
    // Exactly the price of one draw, so the gold reaches 0 when it is paid and whatever is there
    // afterwards was won.
    gs().gold = 5;
    game.run("seed " + std::to_string(seed) + "\nuntil gold 0 200 z\nwait 231");
    // The two checks pin the stop to a single frame: frame 1 still shows after the wait of 231,
    // and 0 one frame later.
    game.run("expect obj_slot_machine.frame 1\nwait 1\nexpect obj_slot_machine.frame 0");
  }

  /// The lines that are left to read.
  std::string read_on() {
    // The texts are joined with nothing between them, so an expected string of several texts must
    // be joined the same way.
    std::string lines;
    game.run("until menu_text.count 1 21");
    while (gs().whoseTurn == WhoseTurn::dialog) {
      lines += gs().menu_text_string;
      game.run("press x\npress z");
    }
    return lines;
  }
};

TEST_F(Puzzles, ALeverIsPulledOnceAndAWrongOrderResetsThemAll) {
  gs().plot = 2;
  enter(Room::unsodded_room_1, {220, 212});
  pull(220);
  pull(220);
  pull(140);
  EXPECT_EQ(gs().switches_ur1, (std::array{1, 3, 0}));
  // This completes the order 220, 140, 300, which resets the levers; the order that solves the
  // puzzle, 220, 300, 140, follows below.
  pull(300);
  game.run("wait 10\nexpect view.x 5\nwait 9\nexpect view.x 0\nexpect whoseTurn dialog");
  game.run("wait 1\nexpect whoseTurn walking\nexpect obj_switch.frame 0");

  for (const double x : {220, 300, 140}) pull(x);
  game.run("wait 1\nexpect obj_spiketile_on.count 0\nuntil plot 3 400 z");

  // The room is built anew here, and must take its solved state from the plot.
  enter(Room::unsodded_room_1, {220, 212});
  game.run("wait 1\nexpect obj_spiketile_on.count 0\nexpect obj_switch.frame 1");
  game.run("expect obj_switch_ur1.count 0\nexpect obj_plantern_overworld.count 0");
}

TEST_F(Puzzles, TheSlotMachineIntroducesItselfOnceAndGivesNoCredit) {
  enter(Room::unsodded_slot_machine, {300, 256});
  gs().gold = 4;
  game.run("press z");
  EXPECT_TRUE(gs().menu_text_string.starts_with("This is a slot machine,"));
  game.run("press x\npress z\npress down\npress z\nexpect whoseTurn walking\npress z");
  EXPECT_EQ(gs().menu_text_string, "Pay 5g to lottery draw?");
  game.run("press x\npress z\npress z");
  EXPECT_EQ(read_on(), "You haven't got enough gold...");
  EXPECT_EQ(gs().gold, 4);
}

TEST_F(Puzzles, TheSlotMachinePaysWhatFits) {
  const std::string but = "But because of deficient space,||\r\n";
  const struct {
    int seed, free_slots;
    std::string lines;
    int gold, candies;
  } cases[] = {
      {6, 9, "You got nothing...", 0, 0},
      {3, 9, "You got 5g.", 5, 0},
      {4, 9, "You got 15g.", 15, 0},
      {1, 9, "You got 1 Candy.", 0, 1},
      {56, 3, "You got 3 Candy.", 0, 3},
      {56, 2, "You got 3 Candy." + but + "You only got 2 Candy.", 0, 2},
      {56, 0, "You got 3 Candy." + but + "You got nothing.", 0, 0},
  };
  for (const auto& [seed, free_slots, lines, gold, candies] : cases) {
    // The list is cleared for each case, or candy from the case before would be counted again.
    // With 2 slots free, seed 56 draws 3 candies, of which 2 fit.
    gs().item_list = {};
    std::fill_n(gs().item_list.begin(), inventory_size - free_slots, items::taco);
    draw_at_slot_machine(seed);
    EXPECT_EQ(read_on(), lines);
    EXPECT_EQ(gs().gold, gold);
    EXPECT_EQ(std::ranges::count(gs().item_list, items::candy), candies);
  }
}

TEST_F(Puzzles, RainbowsHurtWhoeverStandsStillAndTheTownsTuneComesBackOnce) {
  draw_at_slot_machine(9);
  game.run(R"(
    wait 20
    expect whoseTurn puzzle
    expect obj_spiketile_on.count 1
    wait 14
    expect hp 20
    wait 1
    expect hp 15
    wait 69
    expect whoseTurn puzzle
    wait 1
    expect whoseTurn walking
    expect obj_spiketile_on.count 0
    wait 90
    expect mus_unsodded.playing 1
  )");

  // The first draw cost him 5 hp, and the check for 20 below needs them back.
  gs().hp = 20;
  draw_at_slot_machine(2);
  game.run(
      "until obj_slot_rainbow.count 1 30\nhold down\nuntil whoseTurn walking 45\nexpect hp 20");
}

TEST_F(Puzzles, WallNutsStayInTheirLaneAndComeInGrowingVolleys) {
  enter(Room::unsodded_wall_nut_bowling, {360, 220});
  game.run("until whoseTurn puzzle 30");
  stand({100, 220});

  std::vector<std::pair<int, int>> volleys;  // frame, nuts
  for (int frame = 1; volleys.size() < 91; ++frame) {
    game.wait(1);
    int fresh = 0;
    for (const PuzzleHazard& nut : each<PuzzleHazard>()) {
      // A nut that was at 1820 one frame ago has just set off, so it is counted in that frame and
      // not in later ones.
      fresh += nut.previous_position().x == 1820;
      ASSERT_TRUE((Rect{230, 147, 1821, 754}.contains(nut.position())));
    }
    if (fresh > 0) volleys.emplace_back(frame, fresh);
  }
  // Volleys count from 0. They come 50 frames apart at first, 1 + 29 * 50 = 1451 and 1 + 60 * 50 =
  // 3001, and then 30 apart, 3031 + 29 * 30 = 3901.
  const std::tuple<int, int, int> expected[] = {{0, 1, 1},     {29, 1451, 1}, {30, 1501, 2},
                                                {60, 3001, 2}, {61, 3031, 2}, {90, 3901, 3}};
  for (const auto& [volley, frame, nuts] : expected) {
    EXPECT_EQ(volleys[volley], std::pair(frame, nuts));
  }

  create(*find_kind("obj_wall_nut_bowling"), 100, 200).alpha = 1;
  game.run("wait 1\nexpect hp 17\nexpect invincible 1");
}

TEST_F(Puzzles, TheKeysShineOverTheDimmingAndLieUnderfootOnceItLifts) {
  enter(Room::unsodded_wall_nut_bowling, {360, 220});
  game.run("until whoseTurn puzzle 30\nwait 1");
  const Instance& decoy = *first(*find_kind("obj_wnb_key5"));  // at (1660, 180)
  EXPECT_EQ(decoy.depth, puzzle_piece_depth);

  stand({1700, 260});  // on the last key
  game.run("until whoseTurn walking 5");
  for (const double walker_y : {224, 190, 150}) {
    stand({1660, walker_y});
    game.wait(1);
    // The greater depth lies underneath. At 224 and 190 he is in front of the key, whose y is 180,
    // and covers it; at 150 he is behind it.
    EXPECT_EQ(decoy.depth > walker().depth, walker_y >= 180) << walker_y;
  }
}

TEST_F(Puzzles, ANewFogReplacesTheOld) {
  create<obj_fog_creator>();
  game.wait(50);
  create<obj_fog_creator>();
  game.wait(10);
  EXPECT_EQ(count<ParticleSystem>(), 1);
  // Ten particles after ten frames: had those of the first fog's 50 frames stayed, there would be
  // more.
  EXPECT_EQ(the<ParticleSystem>().particle_count(), 10);
}
