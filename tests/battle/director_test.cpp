/*
 * Plays a short script and checks how the director types lines, takes keys, runs cues and places
 * its speech bubble. The fixture swaps the battle's encounter for its own and adds a second
 * speaker, whom the script needs in the room. Script entries count from 0, and sentence_cnt tells
 * which one is showing. The last tests cover the bubble's limits and the LV gained by a win.
 */
#include <gtest/gtest.h>

#include "battle/backdrop.h"
#include "support/test_battle.h"

namespace {

class obj_heckler : public Kind<obj_heckler, Speaker> {};

class rehearsal : public Kind<rehearsal, Encounter> {
  void on_create() override { introduce(chosen_enemy()); }

  Script script() override {
    // Entry 0 is a line, 1 the change of speaker, 2 the held line, 3 the cue that raises plot, and
    // 4 passes the turn.
    return {{0,
             {line(2, "Hello| there.", "你好。"), speaker<obj_heckler>(),
              line(3, "Boo.", "嘘。", 20), cue("#p", 15, [] { ++gs().plot; }), my_turn_cue()}}};
  }
};

class DirectorTest : public testing::Test, protected TestBattle {
 protected:
  DirectorTest() {
    // The old encounter has to go first, so that encounter() finds the rehearsal.
    encounter().destroy();
    create<rehearsal>();
    create<obj_heckler>(400, 100);
  }

  int typing_time() {
    return frames_until([] { return gs().say_text_index <= 0; });
  }
};

TEST_F(DirectorTest, ALineWaitsUntilItIsTypedAndConfirmed) {
  gs().turn = -1;
  dialog_resume(1);
  wait(1);
  EXPECT_EQ(chosen_enemy().frame, 2);
  EXPECT_EQ(director().position(), chosen_enemy().position() + (Point{70, 0}));
  press("z");
  // The text has 12 characters besides the bar, and the bar accounts for the other 5 frames. The z
  // pressed before did not shorten this.
  EXPECT_EQ(typing_time(), 12 + 5);

  gs().skip = true;
  press("z");
  EXPECT_EQ(director().sentence_cnt, 0);
  gs().skip = false;
  press("z");
  // Passes over entry 1, which changes the speaker and waits for no key.
  EXPECT_EQ(director().sentence_cnt, 2);
}

TEST_F(DirectorTest, CancelCompletesALine) {
  dialog_resume(1);
  wait(1);
  press("x");
  EXPECT_EQ(typing_time(), 0);
}

TEST_F(DirectorTest, AHeldLineTakesNoKeysAndTheCuesRunOn) {
  // Starts at the change of speaker, which leads straight on to the held line.
  dialog_resume_at(1, 1);
  wait(2);
  EXPECT_EQ(the<obj_heckler>().frame, 3);
  EXPECT_EQ(the<say_text>().position(), (Point{400 - 70 - 225, 70})) << "mirrored at the right";
  press("x");
  EXPECT_EQ(typing_time(), 3);
  press("z");
  EXPECT_EQ(frames_until([] { return gs().plot == 1; }), 19);
  EXPECT_FALSE(director().visible);
  // This is the delay given to the cue.
  EXPECT_EQ(frames_until([] { return gs().whoseTurn == WhoseTurn::me; }), 15);
  EXPECT_EQ(director().sentence_cnt, 0);
}

TEST_F(DirectorTest, TheBubbleKeepsWithinTheBackdropsFrameWhereverTheSpeakerStands) {
  dialog_resume(1);
  wait(1);
  const SpriteInfo& sheet = director().sprite.info();
  // The values 399 and 400 lie on either side of the point where the bubble flips.
  for (const double speaker_x : {20, 200, 300, 330, 360, 399, 400, 520, 700}) {
    director().say_obj = create<obj_heckler>(speaker_x, 100);
    wait(1);
    const obj_dialog& frame = director();
    const double left = frame.x - frame.scale_x * sheet.origin_x;
    const double right = left + frame.scale_x * sheet.width;
    // A mirrored bubble has scale_x -1, which swaps its computed left and right, so the smaller
    // one is the true left edge.
    EXPECT_GE(std::min(left, right), backdrop_picture.left + backdrop_rim) << speaker_x;
    EXPECT_LE(std::max(left, right), backdrop_picture.right - backdrop_rim) << speaker_x;
    EXPECT_EQ(frame.scale_x, speaker_x >= 400 ? -1 : 1) << speaker_x;
  }
}

TEST_F(DirectorTest, AWinRaisesLvOnlyAcrossAThreshold) {
  const struct {
    // A win can raise LV by several steps, and never lowers it: the last case keeps LV 7 with 9
    // XP, though 50 XP are worth only 3.
    int lv, xp, award, new_lv;
  } cases[] = {{1, 0, 50, 3}, {1, 0, 49999, 18}, {19, 50000, 49999, 20}, {7, 0, 9, 7}};
  for (const auto& [lv, xp, award, new_lv] : cases) {
    gs().lv = lv;
    gs().xp = xp;
    chosen_enemy().xp = award;
    win_battle(chosen_enemy());
    EXPECT_EQ(gs().xp, xp + award);
    EXPECT_EQ(gs().lv, new_lv);
  }
}

}  // namespace
