/*
 * Checks how the soul moves and acts in each of its colours: free steps, jumps, platforms, slams,
 * the spear, rails and shots. The fixture gives it a wide box and an enemy's turn without an
 * attack, so that only keys and the soul's own rules move it. Most tests press keys for a frame
 * and compare the exact displacement. Here y grows downwards, so a rise is negative.
 */
#include <gmock/gmock.h>

#include "attacks/peas.h"
#include "battle/platforms.h"
#include "battle/soul_gear.h"
#include "battle/spear.h"
#include "core/effects.h"
#include "support/test_battle.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// An enemy's turn with no attack, in a roomy box.
class SoulTest : public testing::Test, protected TestBattle {
 protected:
  SoulTest() {
    // The soul's centre keeps 10 pixels from the walls, so it can reach x from 130 to 510 and y
    // from 100 to 380.
    set_box(120, 520, 90, 390);
    soul().move_to({320, 240});
    turn_soul_red();
    enemy_turn();
  }

  Point step_with(const std::string& keys) {
    const Point before = soul().position();
    std::istringstream names(keys);
    std::string holds, releases;
    for (std::string key; names >> key;) {
      holds += "hold " + key + "\n";
      releases += "release " + key + "\n";
    }
    // The releases come after the frame, so the keys count for exactly one. An empty string just
    // lets a frame pass.
    run(holds + "wait 1\n" + releases);
    return soul().position() - before;
  }

  std::vector<double> drops(int frames) {
    return watch(frames, [] { return soul().y - soul().previous_position().y; });
  }
};

TEST_F(SoulTest, TheFreeStepFollowsColdSlowAndSpeedup) {
  const struct {
    bool speedup, cold;
    // Cold takes 2 off the normal step, which leaves 0 with x held, but halves the fast step from
    // 8 to 4. With speedup, x has no effect. A diagonal step goes the full length along both axes.
    double plain, slowed;
  } cases[] = {{false, false, 4, 2}, {false, true, 2, 0}, {true, false, 8, 8}, {true, true, 4, 4}};
  for (const auto& [speedup, cold, plain, slowed] : cases) {
    soul().speedup = speedup;
    gs().cold = cold;
    EXPECT_EQ(step_with("right up"), (Point{plain, -plain}));
    EXPECT_EQ(step_with("left x"), (Point{-slowed, 0}));
  }
}

TEST_F(SoulTest, TheBoxHoldsItIn) {
  // The way to the corner is 190 pixels left and 140 down, at most 48 frames at 4 a frame.
  run("hold left\nhold down\nwait 80");
  EXPECT_EQ(soul().position(), (Point{130, 380}));
  set_box(300, 340, 100, 140);
  wait(1);
  // A shrinking box pushes the soul along, again to 10 pixels from its walls.
  EXPECT_EQ(soul().position(), (Point{310, 130}));
}

TEST_F(SoulTest, AquaIsReversedAndOrangeNeverStops) {
  turn_soul_aqua();
  EXPECT_EQ(step_with("right up"), (Point{-4, 4}));

  turn_soul_orange();
  EXPECT_EQ(step_with(""), (Point{0, 0}));
  // A key sets the direction for the next frame, so this one still stands still. Of up and left,
  // left wins, and the soul then keeps going without keys.
  EXPECT_EQ(step_with("up left"), (Point{0, 0}));
  EXPECT_EQ(step_with(""), (Point{-4, 0}));
  EXPECT_EQ(step_with(""), (Point{-4, 0}));
}

TEST_F(SoulTest, AFullJumpIsAlikeOnEverySide) {
  const struct {
    void (*turn)();
    Point floor;
    std::string key;
  } cases[] = {{turn_soul_blue_down, {320, 380}, "up"},
               {turn_soul_blue_up, {320, 100}, "down"},
               {turn_soul_blue_left, {130, 240}, "right"},
               {turn_soul_blue_right, {510, 240}, "left"}};
  for (const auto& side : cases) {
    soul().move_to(side.floor);
    side.turn();
    run("hold " + side.key);
    // Measured as the distance from the floor, so that one set of heights fits all four
    // directions.
    const auto heights = watch(29, [&] { return distance(soul().position(), side.floor); });
    EXPECT_NEAR(heights[15], 84.8, 1e-9) << side.key;
    EXPECT_NEAR(heights[20], 91.8, 1e-9) << side.key;
    // Past the top the soul falls faster and faster, even with the key held.
    EXPECT_NEAR(heights[28], 91.8 - 9 - 4 - 4.2, 1e-9) << side.key;
    run("release " + side.key + "\nwait 30");
    EXPECT_EQ(soul().position(), side.floor);
    EXPECT_FALSE(soul().isFalling);
  }
}

TEST_F(SoulTest, AGreenPlatformCarriesItAndItDropsStraightOffTheEnd) {
  auto& platform = create_green_platform(320, 270, 40, 1, 0);
  turn_soul_blue_down();
  wait(25);
  // The soul rests 11 pixels above the platform's y of 270.
  EXPECT_EQ(soul().y, 259);
  EXPECT_EQ(step_with(""), (Point{1, 0}));

  platform.destroy();
  // The soul hangs for one frame before it falls, and the platform's sideways motion is not kept.
  EXPECT_THAT(drops(5), Pointwise(DoubleNear(1e-9), {0.0, 2.0, 2.0, 4.2, 4.4}));
  EXPECT_EQ(soul().hspeed(), 0);
}

TEST_F(SoulTest, APurplePlatformSlidesAwayAndLetsAJumpThrough) {
  soul().y = 380;
  create_purple_platform(320, 330, 200, 1, 0);
  turn_soul_blue_down();
  // The jump rises from 380 to about 295, through the platform at 330, and comes down on top of it
  // at 319. x stays at 320, so this kind does not carry the soul.
  run("hold up\nwait 16\nrelease up\nwait 30");
  EXPECT_EQ(soul().position(), (Point{320, 319}));
}

TEST_F(SoulTest, ASlamEndsAtTheWallOrOnAGreenPlatform) {
  fall_left();
  EXPECT_LE(frames_until([] { return soul().speed() == 0; }), 14);
  EXPECT_EQ(soul().position(), (Point{130, 240}));
  EXPECT_TRUE(exists<obj_shaker>());

  // Lets the shaker of the first slam finish, so that the check below sees only the second.
  wait(30);
  create_green_platform(130, 320, 30, 0, 0);
  fall_down();
  wait(8);
  EXPECT_EQ(soul().position(), (Point{130, 309}));
  EXPECT_FALSE(exists<obj_shaker>());
}

TEST_F(SoulTest, TheSpearTurnsTheShortWayInThreeFrames) {
  turn_soul_green();
  const auto turn = [this](const std::string& key, int frames = 3) {
    step_with(key);
    return watch(frames, [] { return the<obj_spear>().angle; });
  };
  // A sixth of the way is left after one frame, a thirty-sixth after two, and then it snaps: 180
  // leaves 30, 5 and 0.
  EXPECT_THAT(turn("down"), ElementsAre(150, 175, 180));
  EXPECT_THAT(turn("right"), ElementsAre(255, 267.5, 270));
  EXPECT_THAT(turn("up"), ElementsAre(345, 357.5, 0));
  EXPECT_THAT(turn("right", 1), ElementsAre(-75));
  // The turn to the right was cut off at -75, but the new one starts from its goal of 270: 270 -
  // 150 = 120.
  EXPECT_THAT(turn("left"), ElementsAre(120, 95, 90));

  my_turn();
  wait(1);
  EXPECT_FALSE(exists<obj_spear>());
}

TEST_F(SoulTest, TheSpearBlocksOnlyWhatCanBeBlocked) {
  turn_soul_green();
  const auto shoot_from = [this](double y, double heading, bool blockable) {
    gs().invincible = false;
    // The pea covers 120 pixels in 12 frames, enough for the 100 to the soul.
    create_pea_normal(320, y, heading, 10).blockable = blockable;
    wait(12);
    delete_attack();
    return gs().invincible;
  };
  EXPECT_FALSE(shoot_from(140, 270, true));
  EXPECT_TRUE(shoot_from(340, 90, true));
  // shoot_from() clears the flag but not the blink's alarm, so the last blink of 18 frames has to
  // run out first.
  wait(30);
  EXPECT_TRUE(shoot_from(140, 270, false));
}

TEST_F(SoulTest, ThePurpleSoulHopsBetweenItsRails) {
  turn_soul_purple();
  set_purple_line(1, {200, 240, 300});
  step_with("up down");
  // Up wins over down, and the 40 pixels to the next rail take two frames.
  EXPECT_THAT(drops(3), ElementsAre(-20, -20, 0));
  step_with("up");
  // There is no rail above 200, so the key does nothing.
  EXPECT_THAT(drops(2), ElementsAre(0, 0));

  // A turn that ends in mid-hop leaves nothing behind for the next one.
  step_with("down");
  turn_soul_purple();
  EXPECT_THAT(drops(2), ElementsAre(0, 0));
}

TEST_F(SoulTest, TheYellowSoulShootsOnceAPressAndReloads) {
  turn_soul_yellow_up();
  press("z z");
  // Presses right after the change of colour do not fire yet.
  EXPECT_EQ(count<obj_bullet>(), 0);
  run("wait 1\nhold z\nwait 8");
  // Holding the key for 8 frames gives one shot, not a stream.
  ASSERT_EQ(count<obj_bullet>(), 1);
  EXPECT_EQ(the<obj_bullet>().position(), (Point{320, 80}));
  wait(6);
  EXPECT_EQ(count<obj_bullet>(), 0);
}

}  // namespace
