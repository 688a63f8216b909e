/*
 * Steps a simulated battle frame by frame and checks when bullets and beams move, hit and vanish.
 * The fixture starts the enemy's turn with a red soul in the middle of the arena, so a test
 * creates its attack and then lets frames pass. Hits are read back through the soul's
 * invincibility.
 */
#include <gmock/gmock.h>

#include "attacks/peablaster.h"
#include "attacks/peas.h"
#include "attacks/suns.h"
#include "battle/platforms.h"
#include "support/test_battle.h"

namespace {

using testing::ElementsAre;

class BulletTest : public testing::Test, protected TestBattle {
 protected:
  BulletTest() {
    turn_soul_red();
    soul().move_to(arena_center);
    enemy_turn();
  }

  /// The frames, counted from 1, in which the soul is hit.
  std::vector<int> hits_within(int frames) {
    std::vector<int> hits;
    for (int frame = 1; frame <= frames; ++frame) {
      // Without this reset, the protection after one hit would hide contact in the frames that
      // follow.
      gs().invincible = false;
      soul().alarm[Heart::blink] = 0;
      wait(1);
      if (gs().invincible) hits.push_back(frame);
    }
    return hits;
  }
};

TEST_F(BulletTest, PeasBrakeAndSunsComeBack) {
  const Pea& pea = create_pea_speed_down(0, 0, 0, 11);
  EXPECT_THAT(watch(6, [&] { return pea.hspeed(); }), ElementsAre(9, 7, 5, 3, 3, 3));

  // The speed rises by 1 a frame from -15. After 13 frames x is 200 - 104 = 96, and the next steps
  // are -1, 0, +1 and +2.
  const Sun& sun = create_sun_easing(200, 0, 0, -15, -1, 3);
  wait(13);
  EXPECT_THAT(watch(4, [&] { return sun.x; }), ElementsAre(95, 95, 96, 98));
}

TEST_F(BulletTest, AWallStopsTheSoulUnlessOneIsMissing) {
  for (bool gap : {true, false}) {
    for (int i = -2; i <= 2; ++i) {
      // The full wall is shifted by 13, so its nearest rows pass 13 pixels above and below the
      // soul; with the gap they pass 26 away.
      const double y = soul().y + 26 * i + (gap ? 0 : 13);
      if (gap && i == 0) continue;
      create_pea_normal(250, y, 0, 15);
      create_sun_normal(100, y, 0, 15, 15);
    }
    EXPECT_EQ(hits_within(9).empty(), gap) << "peas";
    EXPECT_EQ(hits_within(20).empty(), gap) << "suns";
  }
}

TEST_F(BulletTest, AHotSunBurnsOnlyInTheEnemysTurn) {
  create_hot_sun_normal(soul().x, soul().y, 0, 0, 0);
  // The enemy's turn comes last, because heat once caught would still show in the next frame.
  for (WhoseTurn state : {WhoseTurn::none, WhoseTurn::enemy}) {
    gs().whoseTurn = state;
    EXPECT_THAT(hits_within(1), ElementsAre(1));
    EXPECT_EQ(gs().hot, state == WhoseTurn::enemy);
  }
}

TEST_F(BulletTest, ASunbeamHurtsOnlyWhileItFlashes) {
  create_sunbeam(0, soul().y, 0, 20);
  const std::vector<int> hits = hits_within(40);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front(), 20);
  EXPECT_EQ(hits.back(), 32);
  EXPECT_FALSE(exists<obj_sunbeam>());
}

TEST_F(BulletTest, ABlasterGlidesInFiresOnceAndGoesWithItsBeam) {
  const auto& blaster = create_peablaster(320, 200, 270, 15, 1, Entrance::slide_in);
  EXPECT_EQ(frames_until(exists<obj_laser>), 15 + 11);
  EXPECT_EQ(blaster.position(), (Point{320, 200}));
  wait(1);
  EXPECT_EQ(blaster.frame, 5);
  EXPECT_EQ(hits_within(30).size(), 18);
  EXPECT_EQ(count<Prop>(), 0);
}

TEST_F(BulletTest, TheGiantPeaCrawlsAndNeverKills) {
  gs().hp = 1;
  const auto& pea = create<obj_pea_large>(200, 322);
  // The speed drops by 2 a frame to a standstill, then stays at a crawl of 0.1.
  EXPECT_THAT(watch(7, [&] { return pea.speed(); }), ElementsAre(8, 6, 4, 2, 0, 0.1, 0.1));
  EXPECT_EQ(gs().hp, 0.01);
}

TEST_F(BulletTest, TheMenuSweepsTheFieldOfAllButWhatEndsByItself) {
  create_cold_pea_speed_down(0, 0, 0, 0);
  create_hot_sun_easing(0, 0, 0, 0, 0, 0);
  // The 99 keeps the blaster from finishing by itself before the sweep.
  create_peablaster(0, 0, 0, 99, 1, Entrance::still);
  create_green_platform(0, 0, 10, 0, 0);
  create_sunbeam(0, 0, 0, 99);
  my_turn();
  wait(1);
  EXPECT_EQ(count<Prop>(), 1);
  EXPECT_TRUE(exists<obj_sunbeam>());
}

}  // namespace
