/*
 * Opens one battle in a fixture and checks its turns, attacks, items and stage effects by counting
 * frames and live objects. Tests of a whole turn call start_turn() and watch it run; tests of a
 * single attack call empty_stage() first, so that nothing else can touch the soul, and then create
 * the attack themselves. All of them share the global battle state, so a value set early in a test
 * still holds later in it.
 */
#include "encounters/marigold/marigold.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/battle.h"
#include "battle/soul_gear.h"
#include "encounters/marigold/attacks/repertoire.h"
#include "encounters/marigold/show/stage.h"
#include "support/test_game.h"

namespace {

/// The battle as a retry finds it: the colour show on, and the menu open.
class MarigoldBattle : public testing::Test {
 protected:
  MarigoldBattle() {
    game.run("set lv 1\nset turn_live 1\nroom marigold_pe_battle\nkeep hp 99\nwait 12");
  }

  void start_turn(double turn) {
    encounter().before_entry();
    gs().turn = turn;
    enemy_turn();
  }

  /// An enemy turn with no pattern, the soul in the middle of the square box.
  void empty_stage() {
    // Turn -1 has no pattern, but the turn must start before the box and soul are placed, and the
    // last wait lets one frame pass with them there.
    start_turn(-1);
    destroy_all<Bullet>();
    set_box(square_box);
    soul().move_to(arena_center);
    game.wait(1);
  }

  // Counts frames, not hits: two hits in one frame add 1. The hp must be full again before each
  // next frame, or one hit would be counted in every frame after it.
  int frames_of_harm(int frames) {
    int harmful = 0;
    for (int i = 0; i < frames; ++i) {
      game.wait(1);
      harmful += gs().hp < gs().hp_max;
    }
    return harmful;
  }

  TestGame game;
};

TEST_F(MarigoldBattle, EachTurnLastsItsTimeAndAnnouncesTheNextColour) {
  struct Case {
    int turn, frames;
    // Empty where the turn announces no colour and the background goes on changing.
    std::optional<Color> color;
  };
  const Case cases[] = {
      {1, 298, {}},
      {2, 155, colors::soul_aqua},
      {3, 432, colors::soul_orange},
      {4, 321, colors::soul_blue},
      {5, 275, colors::soul_purple},
      {6, 530, colors::soul_green},
      {7, 385, colors::soul_yellow},
      {8, 1051, {}},
  };
  for (const auto& [turn, frames, color] : cases) {
    SCOPED_TRACE(turn);
    start_turn(turn);
    EXPECT_EQ(game.frames_until([] { return gs().whoseTurn == WhoseTurn::me; }), frames);
    // An announced colour must hold for 12 frames, while without one the background must have
    // moved on. In the latter case value_or() compares the colour with itself, so the next check
    // passes by design.
    const Color announced = gs().bg_color;
    game.wait(12);
    EXPECT_EQ(gs().bg_color != announced, !color);
    EXPECT_EQ(announced, color.value_or(announced));
    EXPECT_EQ(count_of("obj_colorful_surf"), color ? 1 : 0);
  }
}

TEST_F(MarigoldBattle, TheColourComesFullCircleIn128Frames) {
  const Color start = gs().bg_color;
  // One frame has to pass first, because at the start the colour equals itself and the search
  // would end at once. That frame and the 127 make the 128.
  game.wait(1);
  EXPECT_EQ(game.frames_until([&] { return gs().bg_color == start; }), 127);
}

TEST_F(MarigoldBattle, HopeLastsOneAttackAndDreamFillsThePockets) {
  game.run("press right\npress z\npress z\npress right\npress z\nuntil whoseTurn enemy 600 z");
  EXPECT_EQ(marigold().atk, 11);
  game.run("until whoseTurn me 400\nwait 30");
  EXPECT_EQ(marigold().atk, 13);

  // The bare `keep hp` ends the hold set up by the fixture, so that hp can stay at 9 and be seen
  // to rise by 6. Slot 0 keeps its 5 and the other eight must all hold 22.
  game.run("keep hp\nset hp 9\nset item_list[0] 5\nset act_option 2\npress z\npress z\npress z");
  EXPECT_EQ(gs().hp, 15);
  EXPECT_EQ(gs().item_list, (Inventory{5, 22, 22, 22, 22, 22, 22, 22, 22}));
}

TEST_F(MarigoldBattle, SuicideDoesNothing) {
  game.run("press left\npress z\npress down\npress z\nexpect whoseTurn mercy\nexpect die 0");
}

TEST_F(MarigoldBattle, LightHurtsOnlyAtItsBrightest) {
  empty_stage();
  // Each attack is watched until it is gone, so the count of 0 afterwards shows that it removes
  // itself. The rainbow is split into two spans of 20 frames: none harmful in the first, 10 in the
  // second.
  create_gun_blaster(320, 322.5, 0, 10, 1);
  EXPECT_EQ(frames_of_harm(70), 8);
  EXPECT_EQ(count_of("obj_gunblaster"), 0);

  create_sword(210, 322.5, 0, 1, 5);
  EXPECT_EQ(frames_of_harm(35), 6);
  EXPECT_EQ(count_of("obj_sword"), 0);

  create_rainbow(320, 390, 0, 40, -20);  // under the show it counts two a frame
  EXPECT_EQ(frames_of_harm(20), 0);
  EXPECT_EQ(frames_of_harm(20), 10);
  EXPECT_EQ(count_of("obj_rainbow"), 0);
}

TEST_F(MarigoldBattle, TheBlastersRoundTheSoulStandAllAlikeAndAimAtIt) {
  start_turn(6);
  const KindInfo& blasters = *find_kind("obj_gunblaster");
  std::set<InstanceId> seen;
  std::map<double, int> headings;
  for (int frame = 0; frame < 300; ++frame) {
    game.wait(1);
    for (const Instance& blaster : each<Instance>()) {
      // The speed test must come before the insert. A blaster still moving would otherwise be
      // marked as seen and never measured at rest.
      if (!blaster.kind().is(blasters) || blaster.speed() != 0) continue;
      if (!seen.insert(blaster.id()).second) continue;
      const Point soul_at = hit_box().position();
      // Each comes to rest 50 px short of the point it was sent to.
      EXPECT_NEAR(distance(blaster.position(), soul_at), 50 + 50, 1e-6) << blaster.angle;
      // The remainder brings the difference into -180 to 180, so headings of 359.9 and 0 count as
      // close.
      EXPECT_NEAR(std::remainder(toward_hit_box(blaster.position()) - blaster.angle, 360), 0, 1e-6);
      ++headings[std::round(wrap_degrees(blaster.angle))];
    }
  }
  // Eight headings with 6 blasters each, 48 in all.
  const std::map<double, int> cross_and_saltire = {{0, 6},   {45, 6},  {90, 6},  {135, 6},
                                                   {180, 6}, {225, 6}, {270, 6}, {315, 6}};
  EXPECT_EQ(headings, cross_and_saltire);
}

TEST_F(MarigoldBattle, ATurretFiresEveryVolleyAndLeaves) {
  empty_stage();
  create_gun_shot(150, 240, 3, 2, 10, 2);
  std::set<InstanceId> bolts;
  for (int frame = 0; frame < 200; ++frame) {
    game.wait(1);
    // Collected by id, since a bolt is met again in every frame it lives. The turret must fire 3 *
    // 2 * 2 = 12 different ones.
    for (const Bullet& bolt : each<Bullet>()) bolts.insert(bolt.id());
  }
  EXPECT_EQ(bolts.size(), 3 * 2 * 2);
  EXPECT_EQ(count_of("obj_gun_shot"), 0);
}

TEST_F(MarigoldBattle, ThreeShotsSendABallOffAndAnEmptyStageWins) {
  start_turn(8);
  game.wait(215);
  ASSERT_EQ(count<obj_m_basketball>(), 15);
  for (Temperature next : {Temperature::cold, Temperature::hot, Temperature::plain}) {
    for (obj_m_basketball& ball : each<obj_m_basketball>()) {
      // The bullet starts 20 px below the ball and must change its temperature within one frame.
      // Afterwards all balls go to y 400, away from the place of the next shot.
      ball.move_to({320, 100});
      create<obj_bullet>(320, 120);
      game.wait(1);
      EXPECT_EQ(ball.temperature, next);
      for (obj_m_basketball& each_ball : each<obj_m_basketball>()) each_ball.y = 400;
    }
  }
  game.run("until snd_win.playing 1 720\nexpect obj_rainbow.count 0\nuntil whoseTurn me 121");
}

TEST_F(MarigoldBattle, ABallLeftAtTheBellLoses) {
  start_turn(8);
  // The frame is exact: after 929 there is no rainbow yet, and the 930th brings the sound, the 21
  // rainbows and the end of the balls.
  game.run("wait 929\nexpect obj_rainbow.count 0\nwait 1\nexpect snd_lose.playing 1");
  EXPECT_EQ(count_of("obj_rainbow"), 21);
  EXPECT_FALSE(exists<obj_m_basketball>());
}

TEST_F(MarigoldBattle, TheMagnifierShowsTheSoulHoweverTheViewIsTurned) {
  empty_stage();
  soul().move_to({280, 370});
  game.wait(20);
  for (double angle : {0, 135, 270}) {
    view().angle = angle;
    const Image picture = game.picture();
    // Pixels are stored row by row, so this is column 320 of row 240.
    const Color middle = picture.pixels[240 * picture.width + 320].color;
    EXPECT_GT(middle.red, middle.green + 30) << angle;
  }
}

TEST_F(MarigoldBattle, TheTilesTurnTheViewOverAndTheBandCrossesTheStage) {
  game.run("room marigold_appear");
  create<obj_dt3_view>();
  EXPECT_EQ(game.frames_until([] { return view().angle == 180; }), 22);
  EXPECT_EQ(game.frames_until([] { return !exists<obj_dt3_view>(); }), 13);

  // The flip is set on the new object before its first frame runs.
  create<obj_marigold_bg>(640, 240).scale_x = -1;
  EXPECT_EQ(game.frames_until([] { return !exists<obj_marigold_bg>(); }), 93);
}

TEST(MarigoldDebugKey, SkipsToTheDrop) {
  TestGame game;
  // The same key is pressed twice: without the debug settings it must leave `colorful` at 0, with
  // them it must set it to 1.
  game.run("room marigold_pe_battle\nwait 5\npress m\nexpect colorful 0");
  game.run("set debug_mode 1\nset debug 1\npress m\nexpect colorful 1\nexpect whoseTurn me");
}

}  // namespace
