/*
 * Creates the shots, devices and prizes one at a time on an empty turn and follows each from its
 * first frame until it is gone. Times are written as sums of stages, so a failure can be traced to
 * the stage that changed. Cases that share a test destroy what they made before the next one
 * begins, because the lookups and counts would otherwise find the old objects.
 */
#include "art/peashooter.h"
#include "attacks/peas.h"
#include "encounters/peashooter/imitate/devices.h"
#include "encounters/peashooter/imitate/fairground.h"
#include "encounters/peashooter/imitate/prizes.h"
#include "encounters/peashooter/imitate/shots.h"
#include "encounters/peashooter/imitate/slot_machine.h"
#include "peashooter_test.h"

namespace {

class ImitateTest : public PeashooterTest {
 protected:
  ImitateTest() { start_empty_turn(); }

  // Also passed to frames_until() as a condition, where any count above 0 means true.
  static int prizes() {
    return count_of("obj_i_s_coin") + count_of("obj_i_s_candy") + count_of("obj_i_s_rainbow");
  }
};

TEST_F(ImitateTest, AConeFliesOutAndFiresThroughTheSoulUnlessItIsOffTheScreen) {
  create_ice_cone({100, 100}, 0);
  auto& rightward = the<obj_ice_cone>();
  // One call makes a ring of cones, and this one flies right. Its stages add up to 93 frames and
  // carry it 315 px, from x 100 to 415.
  EXPECT_EQ(frames_until([&] { return rightward.sprite == spr_ice_cone_shot; }), 17 + 10 + 36 + 30);
  EXPECT_EQ(rightward.position(), (Point{415, 100}));
  EXPECT_TRUE(rightward.touches(hit_box()));
  EXPECT_TRUE(gs().cold);
  for (auto& cone : each<obj_ice_cone>()) {
    // Compared as two truths, so it fails both when a cone on the screen does not fire and when
    // one beyond the left or top edge does.
    EXPECT_EQ(cone.sprite == spr_ice_cone_shot, cone.x > 0 && cone.y > 0) << cone.heading();
  }

  EXPECT_EQ(frames_until([&] { return !rightward.harmful(); }), 9);
  wait(170);
  EXPECT_FALSE(exists<obj_ice_cone>() || exists<ParticleSystem>());
}

TEST_F(ImitateTest, ASplittingPeaBouncesOffTheBoxAndComesAgainAsAPair) {
  create_repea(-50, 270, 0, Repea::split);
  auto& pea = the<obj_repea>();
  // Two waits in this order find the stop after the rebound: first the speed turns negative, then
  // it returns to zero. It rests at 159 - 66 = 93, and there becomes the pair.
  frames_until([&] { return pea.speed() < 0; });
  frames_until([&] { return pea.speed() == 0; });
  EXPECT_EQ(pea.x, 159 - 66);
  frames_until([&] { return pea.sprite == spr_repea_pair; });
  EXPECT_EQ(pea.scale_x, 1);
  wait(20);
  EXPECT_EQ(pea.hspeed(), 11);
  EXPECT_GT(frames_until([] { return !exists<obj_repea>(); }), 150);
}

TEST_F(ImitateTest, TrailsLiveAsLongAsTheParticleSystemsDefault) {
  const double life = ParticleType{}.life.low;
  struct Shot {
    const char* name;
    void (*fire)();
    bool (*done_trailing)();
  };
  // A cone can have speed 0 before it sets out as well as after it stops, so its condition also
  // asks for x beyond the starting -400.
  const Shot shots[] = {
      // Every cone of this ring stops off the screen, and stops trailing there.
      {"cone",
       [] {
         create_ice_cone({-400, -400}, 0);
       },
       [] { return the<obj_ice_cone>().x > -400 && the<obj_ice_cone>().speed() == 0; }},
      {"big pea", [] { create_repea(600, 240, 0, Repea::whole); },
       [] { return the<obj_repea>().x > 740; }},
  };
  for (const Shot& shot : shots) {
    shot.fire();
    ASSERT_GT(frames_until(shot.done_trailing), 0) << shot.name;
    const ParticleSystem& trail = the<ParticleSystem>();
    // Once nothing new is emitted, the last particles must fade within 2 frames of the default
    // lifetime.
    EXPECT_NEAR(frames_until([&] { return trail.particle_count() == 0; }), life, 2) << shot.name;
    destroy_all<BrotherShot, ParticleSystem>();
  }
}

TEST_F(ImitateTest, AnIceConeHitsAHotSoulNoHarderThanAnyOther) {
  struct Case {
    const char* name;
    void (*make)();
    double lost;
  };
  // The pea costs 1 + 9.5 = 10.5; dividing by 2.0 and not 2 keeps the half. The cone must cost 36
  // even though the soul is hot.
  const Case cases[] = {
      {"cold pea", [] { create_cold_pea_normal(soul().x, soul().y, 0, 0); }, 1 + 19 / 2.0},
      {"ice cone", [] { create<obj_ice_cone>(soul().position()).grow_toward(0); }, 36},
  };
  for (const auto& [name, make, lost] : cases) {
    gs().hp = 80;
    make();
    const int frames = frames_until([] {
      // The condition doubles as upkeep: each time it is asked it makes the soul hot again, so the
      // hit finds it hot whichever frame it lands in.
      gs().hot = true;
      gs().timer = 0;  // no burn in the next frame
      return gs().hp < 80;
    });
    EXPECT_GT(frames, 0) << name;
    EXPECT_EQ(80 - gs().hp, lost) << name;
    EXPECT_TRUE(gs().hot) << name;
    destroy_all<Bullet>();
  }
}

TEST_F(ImitateTest, ACrosshairFiresOnceAlongEachHeading) {
  create_front_sight({100, 100}, {0, 120, 240});
  // Three headings give three shots, all there on frame 24. After 40 more neither a shot nor the
  // sight may be left.
  EXPECT_EQ(frames_until([] { return exists<BrotherShot>(); }), 24);
  EXPECT_EQ(count<BrotherShot>(), 3);
  wait(40);
  EXPECT_EQ(count<BrotherShot>() + count_of("obj_front_sight"), 0);
}

TEST_F(ImitateTest, AHammerIsHarmlessUntilItFallsOnItsPivot) {
  for (int side : {1, -1}) {
    auto& hammer = create_i_hammer(262, 355, 270, side, 15);
    wait(22);
    // The raised hammer is 100 px from its pivot, at y 255 for side 1 and 455 for side -1. Only
    // the pivot then slides to x 200, and the hammer comes down on it at y 355.
    EXPECT_EQ(hammer.position(), (Point{262, 355 - 100.0 * side}));
    hammer.slide_to(200);
    EXPECT_EQ(frames_until([&] { return hammer.harmful(); }), 15);
    wait(3);
    EXPECT_LT(distance(hammer.position(), {200, 355}), 1);
    EXPECT_EQ(frames_until([] { return !exists<obj_i_hammer>(); }), 10);
  }
}

TEST_F(ImitateTest, WallNutsKeepTheirPaceAndAlwaysLeave) {
  // Steps of 37 degrees give ten nuts, from 0 to 333, most of them at slanting angles to the
  // walls.
  for (int heading = 0; heading < 360; heading += 37) bowl_wall_nut({320, 100}, heading);
  wait(100);
  for (Bullet& nut : each<Bullet>()) EXPECT_NEAR(nut.speed(), 16, 1e-6);
  EXPECT_GT(frames_until([] { return !exists<Bullet>(); }), 0);
}

TEST_F(ImitateTest, TheSlotMachinePaysAtEveryStopUntilItVanishes) {
  auto& machine = create<obj_i_slot_machine>(470, 230);
  EXPECT_EQ(frames_until(prizes), 30 + 10 + 6);
  for (int stop = 0; stop < 20; ++stop) {
    EXPECT_THAT(prizes(), testing::AnyOf(1, 3));
    // Without this the next search would find the old prizes at once and not measure the 25 frames
    // between stops.
    destroy_all<Bullet>();
    EXPECT_EQ(frames_until(prizes), 25);
  }
  machine.vanish_in(1);
  wait(60);
  // -1 means the condition was never met within the 100 frames: a machine that has vanished pays
  // nothing more.
  EXPECT_EQ(frames_until(prizes, 100), -1);
  EXPECT_FALSE(exists<obj_i_slot_machine>());
}

TEST_F(ImitateTest, ACandyBurstsWiderOnceItHasTouchedTheSoul) {
  const auto scraps = [] { return count_of("obj_i_s_candy_scrap"); };
  // Only the wiggle differs between the throws: 0 must give 13 scraps and 15 only 3.
  for (const auto& [wiggle, expected] : {std::pair{0, 13}, std::pair{15, 3}}) {
    throw_candy({320, 130}, wiggle);
    frames_until(scraps);
    EXPECT_EQ(scraps(), expected);
    destroy_all<Bullet>();
  }
}

TEST_F(ImitateTest, TheTricksOnTheSoulEndWithTheirTurns) {
  for (int turn : {12, 13}) {
    start_turn(turn);
    // Each turn must show its own trick and not the other's: speed in turn 12, a faded soul in
    // turn 13. Both must be undone as soon as the enemy's turn is over.
    EXPECT_EQ(soul().speedup, turn == 12);
    EXPECT_EQ(soul().alpha < 1, turn == 13);
    frames_until([] { return gs().whoseTurn != WhoseTurn::enemy; });
    EXPECT_FALSE(soul().speedup);
    EXPECT_EQ(soul().alpha, 1);
  }
}

}  // namespace
