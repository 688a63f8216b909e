/*
 * Counts frames to pin how long the screen effects last and what they leave behind. Each test
 * makes its effect in a fresh game, steps the engine and looks at the view, the player's
 * protection, the sound or the number of objects left.
 */
#include "core/effects.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "support/test_game.h"

TEST(Effects, AShakeSwingsAndEndsAtZero) {
  TestGame game;
  view().x = 200;
  create<obj_shaker>();
  // The shake ends at 0, not at the 200 where the view stood before it.
  for (double x : {205, 195, 203, 196, 201, 197, 199, 198, 0}) {
    EXPECT_EQ(view().x, x);
    game.wait(1);
  }
  EXPECT_FALSE(exists<obj_shaker>());
}

TEST(Effects, StaticProtectsForExactlyItsLength) {
  TestGame game;
  create_noise(20);
  game.run("wait 19\nexpect invincible 1\nwait 1\nexpect invincible 0\nexpect snd_noise.playing 0");
}

TEST(Effects, AFlashGoesAndADarkeningStays) {
  TestGame game;
  create<black5>();
  create<black6>();
  game.run("wait 9\nexpect black5.count 1\nwait 1\nexpect black5.count 0");
  game.run("wait 90\nexpect black6.alpha 1\nwait 100\nexpect black6.count 1");
}

namespace {

class counting_glitch : public Kind<counting_glitch, ScreenCapture> {
 public:
  int draws = 0;

 private:
  void draw_capture(const Surface&) override { ++draws; }
};

}  // namespace

TEST(Effects, AGlitchStaysOutOfItsOwnCapture) {
  TestGame game;
  const auto& glitch = create<counting_glitch>();
  game.wait(3);
  EXPECT_EQ(glitch.draws, 3);
}
