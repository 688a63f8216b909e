/*
 * Plays one battle through key presses and direct state changes, and checks its script, turn
 * lengths, answers to acts, music and early end. Every test starts in a fresh room with hp held at
 * 20. Talk and menus are passed with talk_until() and close_result(), because the next keys count
 * only once the game is ready for them.
 */
#include "encounters/sunflower/sunflower.h"

#include <gmock/gmock.h>

#include <set>

#include "attacks/suns.h"
#include "audio/sunflower.h"
#include "core/items.h"
#include "core/typewriter.h"
#include "support/test_battle.h"

namespace {

class SunflowerTest : public testing::Test, protected TestBattle {
 protected:
  SunflowerTest() : TestBattle("sunflower_ne_battle") { run("keep hp 20"); }

  void close_result() {
    // The text must have finished before z is pressed, as the key is meant to close the result.
    frames_until(menu_text_done);
    press("z");
  }
};

TEST_F(SunflowerTest, HerScriptKeepsItsShape) {
  std::vector<std::string> rows;
  for (const auto& [turn, row] : encounter().script()) rows.push_back(outline(row));
  EXPECT_THAT(rows, testing::ElementsAre("S5 S8 S2 S0 S0 #s", "S0 S1 S0 #b #c S9 #a #s", "S0 #c",
                                         "S1 #c", "S0 #c", "S10 #c", "S10 S10 S3 #c", "S9 #c S0 #s",
                                         "S2 S0 #c S2 S0 S9 #s", "S7 S8 S9(20) #d"));
}

TEST_F(SunflowerTest, EveryTurnHasItsLengthAndItsBullets) {
  const struct {
    // The sums follow the stages of a turn. Turn 4 takes 10 + 2 * 457 + 45 = 969 frames and fires
    // 18 + 4 + 390 = 412 bullets.
    int turn, frames, bullets;
  } turns[] = {
      {2, 60 + 15 + 60 + 15 + 45, 1 + 4 + 2 + 6 + 5},
      {3, 10 + 45 + 30 + 25 + 15 + 10 + 15 + 45, 13 + 11 + 3 + 6 + 4 + 4},
      {4, 10 + 2 * (616 - 159) + 45, 18 + 4 + 15 * 26},
      {5, 10 + 2 * (286 - 100) + 45, 2 + 8 * 4 + 58 + 7 * 10},
      {6, 40 + 20 + 10 + 60 + 15 + 30 + 70, 8 + 5 + 12 + 10 + 12},
      {7, 30 + 16 + 15 + 10 + 32 + 15 + 36 + 45, 1 + 4 + 4 + 16 + 18},
      {8, 30 + 60 + 105 + 10 + 250 + 520 + 1, 7 + 4 + 2 + 16 + 16 + 200 + 40},
  };
  for (const auto& [turn, frames, bullets] : turns) {
    // Bullets left from the turn before would be new to the empty set and spoil the count.
    destroy_all<Bullet>();
    set_box(square_box);
    gs().turn = turn;
    enemy_turn();
    std::set<InstanceId> seen;
    const int length = frames_until([&] {
      for (const Bullet& bullet : each<Bullet>()) seen.insert(bullet.id());
      return gs().whoseTurn != WhoseTurn::enemy;
    });
    EXPECT_EQ(length, frames) << "turn " << turn;
    EXPECT_EQ(seen.size(), bullets) << "turn " << turn;
    // Speech may follow a turn, so it is played through to the menu before the next one is forced.
    talk_until(WhoseTurn::me);
  }
  EXPECT_TRUE(sunflower().mercy);
  EXPECT_EQ(gs().characteristic, Characteristic::red);
}

TEST_F(SunflowerTest, SheAnswersOneFlirtAndLetsActsBeFreeOnlyBeforeTheBattle) {
  press("right z z right z");
  wait(1);
  EXPECT_EQ(sunflower().frame, obj_sunflower_battle_head::blushing);
  talk_until(WhoseTurn::me);

  // The same act a second time is refused and leaves the turn at 0. Once the turn is 1, an act
  // moves it on to 2.
  press("z z z");
  EXPECT_EQ(gs().menu_text_string, "But she refused.");
  close_result();
  EXPECT_EQ(frames_until([] { return gs().whoseTurn == WhoseTurn::me; }), 49);
  EXPECT_EQ(gs().turn, 0);

  gs().turn = 1;
  press("z z z");
  close_result();
  EXPECT_EQ(gs().turn, 2);
}

TEST_F(SunflowerTest, HerThemeIsHeardAgainOnASecondTry) {
  press("left z z");
  talk_until(WhoseTurn::me);
  EXPECT_EQ(gs().characteristic, Characteristic::blue_down);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(sound_gain(mus_sunflower_theme), 0);
  EXPECT_TRUE(sound_playing(mus_sunflower_ne_battle));

  // The gain was left at 0 above, so entering the room again has to restore it or the theme would
  // play unheard.
  run("room sunflower_ne_battle");
  EXPECT_EQ(sound_gain(mus_sunflower_theme), 1);
}

TEST_F(SunflowerTest, StruckDownEarlySheStillHasHerLastWords) {
  // With 1 hp left an early strike ends the fight, yet the turn must jump to 9, the row of her
  // last words, before the room changes.
  sunflower().hp = 1;
  gs().arm = items::football_glove;
  run("until room room25 1000 z");
  EXPECT_EQ(gs().xp, 50);
  EXPECT_EQ(gs().turn, 9);
}

}  // namespace
