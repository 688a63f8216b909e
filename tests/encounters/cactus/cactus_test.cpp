/*
 * Plays the cactus battle turn by turn: the box, soul and length of each turn, what the spear
 * stops, and how the last turn ends with its music. The fixture goes through the opening dialogue
 * to the player's first turn. Tests then either jump to a chosen turn through the dialogue or
 * raise the spear with no pattern and send single thorns. Where a test is not about damage it
 * holds hp at 999, so that the soul outlives the turn.
 */
#include "encounters/cactus/cactus.h"

#include <gtest/gtest.h>

#include "audio/sounds.h"
#include "battle/battle.h"
#include "battle/spear.h"
#include "encounters/cactus/thorns.h"
#include "support/test_game.h"

namespace {

constexpr double full_hp = 56;

class CactusBattle : public testing::Test {
 protected:
  CactusBattle() {
    game.run("set lv 10\nset hp 56\nroom cactus_ge_battle");
    game.run("until say_text.count 1 40\nuntil say_text.count 0 300 z\nuntil whoseTurn me 2");
  }

  void start_turn(int turn) {
    // The turn number must be set before the dialogue resumes, because the enemy turn that follows
    // it is chosen by that number.
    gs().turn = turn;
    dialog_resume_at(0, 1);
    game.run("until whoseTurn enemy 600 z");
  }

  /// An enemy turn with the spear up, and no pattern.
  void stand_guard() {
    gs().turn = 0;
    set_box(300, 340, 220, 260);
    enemy_turn();
    turn_soul_green();
    game.wait(2);
  }

  /// Runs a frame, turning the spear as a player would: to the thorn that will land first.
  void parry() {
    constexpr int arrival = 2;  // a guided thorn's alarm
    const GuidedThorn* next = nullptr;
    for (const GuidedThorn& thorn : each<GuidedThorn>()) {
      if (!next || thorn.alarm[arrival].frames_left() < next->alarm[arrival].frames_left()) {
        next = &thorn;
      }
    }
    if (!next) return game.wait(1);
    constexpr std::array arrows{"left", "down", "right", "up"};
    // A thorn is met from the side it comes from, so heading 0, to the right, needs left and
    // heading 90, upwards, needs down. Headings above 315 round to 4, and the remainder brings
    // them back to left.
    const std::string arrow = arrows[std::lround(wrap_degrees(next->heading()) / 90) % 4];
    game.run("hold " + arrow + "\nwait 1\nrelease " + arrow);
  }

  TestGame game;
};

TEST_F(CactusBattle, EachTurnSetsItsStage) {
  struct Stage {
    BoxEdges box;
    Point soul;
    Characteristic mode;
  };
  constexpr BoxEdges spear{300, 340, 220, 260};
  constexpr Point start{320, 322.5};
  constexpr auto green = Characteristic::green, red = Characteristic::red;
  const std::array<Stage, 10> stages{{{spear, start, green},
                                      {spear, start, green},
                                      {spear, start, red},
                                      {{240, 400, 310, 390}, {320, 340}, red},
                                      {spear, start, green},
                                      {spear, start, green},
                                      {spear, start, green},
                                      {{24, 616, 150, 390}, {320, 270}, red},
                                      {{294, 346, 90, 390}, {320, 240}, red},
                                      {spear, start, green}}};
  game.run("keep hp 999");
  for (int turn = 1; turn <= 10; ++turn) {
    const Stage& stage = stages[turn - 1];
    gs().turn = turn;
    dialog_resume_at(0, 1);
    game.run("until whoseTurn enemy 600 z");
    EXPECT_EQ(gs().characteristic, stage.mode) << "turn " << turn;
    EXPECT_EQ(exists<obj_spear>(), stage.mode == green) << "turn " << turn;
    // A green soul sits at the middle of the box from its first step, and a red one is kept
    // inside the box as it stands in that step, before it starts to move.
    if (turn == 4 || turn == 8) {
      EXPECT_EQ(soul().position(), stage.soul) << "turn " << turn;
    }
    game.wait(11);
    EXPECT_EQ(box_edges(), stage.box) << "turn " << turn;
    // The tenth turn is not waited for, as no turn of the player's is expected after it.
    if (turn < 10) game.run("until whoseTurn me 600\nwait 11");
  }
  game.run("expect mus_cactus_ge_battle_end.playing 1");
}

TEST_F(CactusBattle, TheSpearStopsAWholePattern) {
  struct Pattern {
    int turn, laid_after, thorns;
  };
  // The last turn's opening barrage, before the soul turns red.
  for (const auto [turn, laid_after, thorns] :
       {Pattern{1, 15, 17}, {2, 15, 50}, {5, 15, 40}, {6, 15, 100}, {10, 63 + 13 + 1, 46}}) {
    start_turn(turn);
    game.wait(laid_after);
    // Without this count, a turn that laid no thorns would pass the hp check below for nothing.
    ASSERT_EQ(count<GuidedThorn>(), thorns) << "turn " << turn;
    while (count<GuidedThorn>() > 0) parry();
    // Hp is not held up in this test, so a single thorn getting through would show.
    EXPECT_EQ(gs().hp, full_hp) << "turn " << turn;
    if (turn < 10) game.run("until whoseTurn me 400");
  }
}

TEST_F(CactusBattle, TheSpearStopsWhatItFacesAtEverySpeedAndNothingElse) {
  struct Case {
    double heading;
    bool turning, blocked;
  };
  stand_guard();  // facing up
  // With the spear up, thorns flying down are stopped, up to 45 degrees to either side. A turning
  // thorn lands from the side opposite to its first heading, so there 90 is stopped and 270 hits.
  for (const Case& shot : {Case{270, false, true}, Case{225, false, true}, Case{315, false, true},
                           Case{0, false, false}, Case{90, false, false}, Case{90, true, true},
                           Case{45, true, true}, Case{270, true, false}}) {
    for (double speed = 3; speed <= 18; ++speed) {
      // A thorn that got through has lowered hp, so it is restored before each shot.
      gs().hp = full_hp;
      (shot.turning ? create_rotate_green_thorn : create_green_thorn)(360, shot.heading, speed, 2);
      game.run("until GuidedThorn.count 0 140");
      EXPECT_EQ(gs().hp == full_hp, shot.blocked)
          << "heading " << shot.heading << ", speed " << speed << ", turning " << shot.turning;
    }
  }
}

TEST_F(CactusBattle, ALooseThornHurtsFromItsSixthFrameAndLeavesOnItsSixteenth) {
  stand_guard();
  const Ref<Thorn> thorn = create_thorn({100, 100}, 0, -3);
  game.wait(5);
  EXPECT_FALSE(thorn->harmful());
  game.wait(1);
  EXPECT_TRUE(thorn->harmful());
  game.wait(9);
  EXPECT_EQ(thorn->x, 100);
  game.wait(2);
  // The thorn stands still for 15 frames, then moves by -3 and by -2.5: its speed rises by 0.5
  // each frame.
  EXPECT_EQ(thorn->x, 100 - 3 - 2.5);
}

TEST_F(CactusBattle, EachTurnLastsItsTimeAndLeavesNoThorn) {
  // Frames of the enemy's turn for turns 1 to 9. The tenth ends with her fall and is measured
  // against the music further down.
  constexpr std::array lengths{135, 375, 560, 480, 315, 315, 425, 530, 578};
  game.run("keep hp 999");
  for (int turn = 1; turn <= 9; ++turn) {
    start_turn(turn);
    int frames = 0;
    for (; gs().whoseTurn == WhoseTurn::enemy; ++frames) game.wait(1);
    EXPECT_EQ(frames, lengths[turn - 1]) << "turn " << turn;
    EXPECT_EQ(count<Bullet>(), 0) << "turn " << turn;
  }
}

TEST_F(CactusBattle, TurnEightRestartsATrackThatHasEnded) {
  // The track is silent when the turn begins, so hearing it afterwards means that the turn started
  // it.
  mm_stop(mus_cactus_ge_battle);
  start_turn(8);
  game.run("expect mus_cactus_ge_battle.playing 1");
}

TEST_F(CactusBattle, SheFallsOnTheLastTracksClimax) {
  game.run("keep hp 999");
  start_turn(10);
  // The limit of 1500 frames lets a fall that never comes fail the check below and not hang the
  // test.
  for (int frame = 0; frame < 1500 && !undying_cactus().keep; ++frame) game.wait(1);
  EXPECT_NEAR(sound_position(mus_cactus_ge_battle_end), 41.04, 0.08);
  EXPECT_EQ(undying_cactus().atk, 0);
}

TEST_F(CactusBattle, TheNightOfTheLastSpiralLeavesTheBoxsFrameStanding) {
  game.run("keep hp 999");
  start_turn(10);
  for (int frame = 0; frame < 1500 && !undying_cactus().keep; ++frame) game.wait(1);
  // The black cover must be nearly opaque here, or the green frame would prove nothing about being
  // drawn above it.
  ASSERT_GT(first(*find_kind("black10"))->alpha, 0.95);

  const Image picture = game.picture();
  const auto [left, right, top, bottom] = box_edges();
  int lit = 0, points = 0;
  for (int y = static_cast<int>(top); y < bottom; y += 4, points += 2) {
    // Samples the columns just outside the box's left and right edges, every fourth row, which
    // gives two points a row.
    for (const double x : {left - 1, right}) {
      lit += picture.at(static_cast<int>(x), y).color == colors::interface_green;
    }
  }
  EXPECT_GT(lit, points * 3 / 4) << "of " << points;  // a thorn may lie across it
  // This point lies outside the box and must be dark, so the darkness does cover the rest of the
  // screen while the frame stays lit.
  const Color fight_button = picture.at(60, 450).color;
  EXPECT_LT(std::max({fight_button.red, fight_button.green, fight_button.blue}), 40);
}

}  // namespace
