/*
 * Checks what a hit costs and how long the soul is protected afterwards, then how heat, cold, a
 * blackout and test mode change that. Hits come either straight from hit() or from a motionless
 * pea placed on the soul. A hit is ignored while the soul is invincible, so tests that need
 * several in a row clear that state first.
 */
#include <gmock/gmock.h>

#include "attacks/peas.h"
#include "core/items.h"
#include "support/test_battle.h"

namespace {

class HitTest : public testing::Test, protected TestBattle {
 protected:
  HitTest() {
    turn_soul_red();
    soul().move_to(arena_center);
    enemy_turn();
    wait(1);
  }

  void become(int lv, int def, double hp) {
    gs().lv = lv;
    gs().def = def;
    gs().hp = hp;
  }

  /// One frame of contact.
  void touch(decltype(create_pea_normal) create_pea) {
    // Ends any blink left from an earlier contact, which would otherwise swallow this one.
    gs().invincible = false;
    soul().alarm[Heart::blink] = 0;
    create_pea(soul().x, soul().y, 0, 0, {});
    wait(1);
    delete_attack();
  }
};

TEST_F(HitTest, DamageGrowsWithPowerAndWithTheHpThatAreLeft) {
  // Power 1 costs nothing at 20 HP, 1 at 36 and 2 at 56, even though the defence is higher there.
  const struct {
    int lv, def;
    double hp, power, lost;
  } cases[] = {{1, 10, 20, 1, 0},  {1, 10, 20, 2, 1}, {1, 10, 20, 13, 6}, {1, 10, 20, 36, 18},
               {10, 12, 56, 1, 2}, {5, 11, 36, 1, 1}, {1, 10, 5, 0, 0}};
  for (const auto& [lv, def, hp, power, lost] : cases) {
    become(lv, def, hp);
    gs().invincible = false;
    hit(power);
    // The second hit falls within the blink, so the loss must be counted once.
    hit(power);
    EXPECT_EQ(gs().hp, hp - lost) << "power " << power << " at " << hp;
  }
}

TEST_F(HitTest, TheBlinkProtectsLongerWithTheDreamAndTheGlasses) {
  const auto protected_frames = [this] {
    hit(1);
    // The count includes the first frame without protection, which is taken off again.
    return frames_until([] { return !gs().invincible; }) - 1;
  };
  EXPECT_EQ(protected_frames(), 18);
  gs().hope = true;
  EXPECT_EQ(protected_frames(), 36);
  gs().armor = items::reading_glasses;
  // The two effects add up: 18 frames, and 18 more for each.
  EXPECT_EQ(protected_frames(), 54);
  EXPECT_EQ(soul().tint, colors::white);
}

TEST_F(HitTest, AHeartOutsideBattleIsHurtAndBlinksToo) {
  run("room walking_test");
  auto& heart = create<Heart>();
  hit(10);
  wait(1);
  EXPECT_EQ(gs().hp, 15);
  EXPECT_NE(heart.tint, colors::white);
  wait(18);
  EXPECT_FALSE(gs().invincible);
}

TEST_F(HitTest, HeatBurnsForFortyFramesAndNeverKills) {
  touch(create_hot_pea_normal);
  EXPECT_EQ(frames_until([] { return !gs().hot; }), 40);
  // Over the 40 frames the burn takes 0.05 eight times, and the pea itself costs nothing at this
  // level. Repeated subtraction of 0.05 is not exact, hence the tolerance.
  EXPECT_NEAR(gs().hp, 20 - 8 * 0.05, 1e-9);

  become(20, 15, 1.5);
  touch(create_hot_pea_normal);
  wait(40);
  EXPECT_EQ(gs().hp, 0.5);
}

TEST_F(HitTest, HeatWinsOverColdAndMakesItHitHarder) {
  become(10, 12, 56);
  touch(create_cold_pea_speed_down);
  EXPECT_TRUE(gs().cold);
  EXPECT_EQ(gs().hp, 54);

  touch(create_hot_pea_normal);
  EXPECT_FALSE(gs().cold);

  gs().hp = 56;
  gs().timer = 0;  // keeps the burn out of this frame
  touch(create_cold_pea_speed_down);
  EXPECT_TRUE(gs().hot);
  EXPECT_FALSE(gs().cold);
  // The same pea that cost 2 before now costs 4.
  EXPECT_EQ(gs().hp, 52);
}

TEST_F(HitTest, ABlackoutKeepsOffHitsAndHeat) {
  become(10, 12, 56);
  black_time(20);
  create_hot_pea_normal(soul().x, soul().y, 0, 0);
  // The pea lies on the soul from the start, so it takes effect as soon as the blackout ends.
  EXPECT_EQ(frames_until([] { return gs().hot || gs().hp < 56; }), 20);
  EXPECT_FALSE(exists<black_objects>());
}

class obj_deadly_pea : public Kind<obj_deadly_pea, obj_pea_normal> {
  double power() const override { return 1000; }
};

TEST_F(HitTest, TestModeOutlastsADeadlyHitUntilItIsSwitchedOff) {
  press("c");
  create<obj_deadly_pea>(soul().position());
  wait(30);
  EXPECT_EQ(gs().hp, gs().hp_max);
  press("c");
  // Nothing has removed the pea, so it kills once test mode is off. A result below 0 would mean
  // that 30 frames were not enough.
  EXPECT_GE(frames_until([] { return gs().die; }, 30), 0);
}

}  // namespace
