/*
 * Checks the script, the passage into the second phase, the rules of damage and the debug keys of
 * one battle. The fixture halts the script, so each test sets the turn number and starts the part
 * it needs by hand, then counts frames until the state changes. Tests that measure damage first
 * drop the fixture's hold on hp with `keep hp`, then set a known value.
 */
#include "attacks/peas.h"
#include "attacks/suns.h"
#include "audio/peashooter.h"
#include "encounters/peashooter/memory.h"
#include "peashooter_test.h"

namespace {

using Memory = obj_peashooter_battle_stem::Memory;

TEST_F(PeashooterTest, HisScriptKeepsItsShape) {
  std::vector<std::string> rows;
  // Turn 0 and turn 8 each yield a different set of rows, so both are asked and the 18 rows are
  // compared as one list.
  for (int turn : {0, 8}) {
    gs().turn = turn;
    for (const auto& [number, row] : encounter().script()) rows.push_back(outline(row));
  }
  EXPECT_THAT(rows, testing::ElementsAre("S1 S1 S1 S3(20) #c S2 #s", "S1 S7 #c", "S0 S1 S2 #c",
                                         "S1 S4 #c", "S1 S1 S3 #c", "S1 S2 #c", "S0 S9 #c",
                                         "S2 S2 #c S10 #h S3(5) #h S10(5) #th",
                                         "#b S3 S3 S10 S10 #h S3 S10 #w", "S1 S1 S2 S0 #c",
                                         "#c S3 S2 #s", "S1 S2 #c", "#c", "#c #h S1 S2 #bb #s",
                                         "#c", "#c #bbb S1 S2 S10 S3 S3 #s",
                                         "S10 S3 #c S1 S8 S1 S1 #thh", "S1 S1(20) #d"));
}

TEST_F(PeashooterTest, TheMemorySequenceKeepsTimeWithItsTrack) {
  gs().turn = 8;
  create<peashooter_ge_battle_p1_player>();
  the<memory_sequence>().begin();
  // Counts from the previous stage, not from the start: 443 + 222 + 221 = 886 frames, which at 30
  // frames a second is the 29.53 seconds expected of the track.
  const auto until_he_remembers = [&](Memory whom) {
    return frames_until([&] { return peashooter_stem().memory_state == whom; });
  };

  EXPECT_EQ(until_he_remembers(Memory::the_sunflower), 443);
  EXPECT_FALSE(sound_playing(mus_peashooter_ge_battle_p1));
  EXPECT_EQ(until_he_remembers(Memory::his_brothers), 222);
  EXPECT_EQ(until_he_remembers(Memory::the_imitater), 221);
  EXPECT_NEAR(sound_position(mus_peashooter_ge_battle_p2), 29.53, 0.04);
  EXPECT_EQ(until_he_remembers(Memory::close_up), 27);
  wait(27);
  EXPECT_NEAR(view().width, 160, 1);
  EXPECT_NEAR(the<black11>().light, 0.8, 1e-6);
  // The view is still zoomed in on the frame before; this single frame must both start the enemy's
  // turn and restore the whole screen.
  wait(1);
  EXPECT_EQ(gs().whoseTurn, WhoseTurn::enemy);
  EXPECT_EQ(view().area(), whole_screen);
}

TEST_F(PeashooterTest, TheShortWayIntoTheSecondPhaseHealsAndAttacks) {
  gs().turn = 8;
  // The box is hidden and the first track started beforehand, so that the later checks prove a
  // change.
  the<box>().alpha = 0;
  mm_play(mus_peashooter_ge_battle_p1);
  run("keep hp\nspawn peashooter_ge_battle_p2_player 0 0\nspawn black2_objects 0 0");
  EXPECT_GT(frames_until([] { return gs().whoseTurn == WhoseTurn::enemy; }), 0);
  EXPECT_EQ(gs().phase, 2);
  EXPECT_EQ(gs().hp, 92);
  EXPECT_EQ(the<box>().alpha, 1);
  EXPECT_TRUE(sound_playing(mus_peashooter_ge_battle_p2));
  wait(1);
  EXPECT_FALSE(sound_playing(mus_peashooter_ge_battle_p1));  // the firelight silences it
}

TEST_F(PeashooterTest, TheBriarsMakeEveryTouchCostItsBarePower) {
  start_empty_turn();
  run("keep hp");
  gs().hp = 80;
  create_pea_normal(soul().x, soul().y, 0, 0);
  wait(5);
  EXPECT_EQ(gs().hp, 75);
  EXPECT_FALSE(soul().alarm[Heart::blink].pending());

  // With the marker hidden the same pea costs plain_damage(1) and starts the blink, whereas the
  // five frames before cost 5 in all and started none.
  damage_marker().visible = false;
  const double usual = plain_damage(1);
  wait(1);
  EXPECT_EQ(gs().hp, 75 - usual);
  EXPECT_TRUE(soul().alarm[Heart::blink].pending());
}

TEST_F(PeashooterTest, SunsOutliveTheTurnButHurtOnlyInIt) {
  start_empty_turn();
  run("keep hp");
  gs().hp = 80;
  const Ref<Sun> sun = create_sun_normal(soul().x, soul().y, 0, 0, 0);
  wait(1);
  EXPECT_EQ(gs().hp, 76);

  my_turn();
  wait(1);
  gs().hp = 76;
  // The sun is put back on the soul in the player's turn, so the unchanged hp shows that it is
  // harmless there and not merely out of reach. The next turn removes it, which the reference
  // reports by turning false.
  sun->move_to(soul().position());
  wait(5);
  EXPECT_EQ(gs().hp, 76);
  start_turn(1);
  EXPECT_FALSE(sun);
}

TEST_F(PeashooterTest, DebugKeysSkipTheMemoryAndCallTheCopies) {
  run("set debug_mode 1\npress f8");
  gs().turn = 8;
  the<memory_sequence>().begin();
  // Skipping must also move the track, or the later stages would run out of step with the music.
  press("r");
  EXPECT_EQ(peashooter_stem().memory_state, Memory::the_imitater);
  EXPECT_NEAR(sound_position(mus_peashooter_ge_battle_p2), 29.53, 0.1);

  frames_until([] { return gs().whoseTurn == WhoseTurn::me; });
  EXPECT_EQ(enemies().size(), 2u);
  press("e");
  wait(15);
  EXPECT_EQ(enemies().size(), 1u);
  EXPECT_EQ(peashooter_leaves().x, 315);

  // Three enemies now stand in for the one left, and both he and the damage marker must be hidden.
  press("d");
  EXPECT_EQ(enemies().size(), 3u);
  EXPECT_FALSE(peashooter().visible || damage_marker().visible);
}

}  // namespace
