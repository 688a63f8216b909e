/*
 * Plays small attacks through the scheduler and checks the frame, order and count of their steps.
 * A sequence is an ordinary method that is run from the top again and again: wait and beat divide
 * it into steps, and now() holds just for the step that is due. Whatever has an effect must
 * therefore stand behind now(), and the slip tests show the error raised when it does not. Turn
 * number and timer are set before enemy_turn(), which starts the sequence.
 */
#include "attacks/enemy_attack.h"

#include <gmock/gmock.h>

#include "attacks/suns.h"
#include "audio/battle.h"
#include "core/audio.h"
#include "runtime/files.h"
#include "support/test_battle.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Notes each step as "frame name attack_cnt".
class drill : public Kind<drill, enemy_attack> {
 public:
  std::vector<std::string> log;

 private:
  // The turn number picks the sequence, so it has to be set before the enemy's turn begins.
  void start_turn() override { play(gs().turn == 1 ? &drill::steps : &drill::rounds); }

  void note(const std::string& name) {
    log.push_back(std::to_string(gs().timer) + " " + name + " " + std::to_string(attack_cnt));
  }

  // Logs a at frame 10, b at 10 + 2 = 12 and c at 12 + 3 = 15. The beat leaves attack_cnt at 0 for
  // b, while the wait raises it to 1 for c.
  void steps() {
    if (now()) start(2, &drill::stream, 10);
    wait(10);
    if (now()) note("a");
    beat(2);
    if (now()) note("b");
    wait(3);
    if (now()) {
      note("c");
      // One repeat is allowed, so c is noted at frames 15 and 20, and then the sequence moves on
      // to the pause.
      if (repeats() < 1) again(5);
    }
    wait_for_resume();
    if (now()) end_turn(4);
  }

  void stream() {
    // Returning without again() ends the stream. It shares attack_cnt with the steps, so their
    // progress stops it too.
    if (attack_cnt >= 3) return;
    note("stream");
    again(5);
  }

  void rounds() {
    wait(1);
    // The count rises from note to note, so the loop is over after ping 0, pong 1 and ping 2.
    while (looping() && attack_cnt < 3) {
      if (now()) note("ping");
      wait(2);
      if (now()) note("pong");
      wait(5);
    }
  }
};

class SchedulerTest : public testing::Test, protected TestBattle {
 protected:
  void begin(int turn) {
    create<drill>();
    gs().turn = turn;
    gs().timer = 1;  // a frame's alarms come before its tick
    enemy_turn();
  }
};

TEST_F(SchedulerTest, StepsBeatsRepeatsAndStreamsKeepTheirOrder) {
  begin(1);
  wait(100);
  EXPECT_THAT(the<drill>().log,
              ElementsAre("10 a 0", "10 stream 0", "12 b 0", "15 c 1", "15 stream 2", "20 c 2"));

  // Tilts the view and colours the box so that the end of the turn has something to put back.
  view().angle = 30;
  the<box_background>().color = colors::heat;
  the<drill>().resume(6);
  // The 6 frames of resume() and the 4 of end_turn() add up.
  EXPECT_EQ(frames_until([] { return gs().whoseTurn == WhoseTurn::me; }), 10);
  EXPECT_EQ(view().angle, 0);
  EXPECT_EQ(the<box_background>().color, colors::black);
}

TEST_F(SchedulerTest, ASnapshotRewindsALoopInMidFlight) {
  begin(2);
  wait(2);
  // Frame 2 lies between the ping at 1 and the pong at 3, so the snapshot has to keep a loop that
  // is waiting.
  save_snapshot(temporary_file("attack"));
  wait(50);
  EXPECT_THAT(the<drill>().log, ElementsAre("1 ping 0", "3 pong 1", "8 ping 2"));

  load_snapshot(temporary_file("attack"));
  // Gives the loaded state one frame to show: the log must be shorter than the three notes it had.
  EXPECT_GE(frames_until([] { return the<drill>().log.size() < 3; }, 1), 0);
  wait(50);
  EXPECT_THAT(the<drill>().log, ElementsAre("1 ping 0", EndsWith("pong 1"), EndsWith("ping 2")));
}

TEST_F(SchedulerTest, ItLeavesNoShelterAfterAHit) {
  begin(2);
  hit(1);
  // With no attack running, the same hit would protect for 18 frames.
  wait(2);
  EXPECT_FALSE(gs().invincible);
}

/// Three steps of one sun each, played by `turn`: as they should be, or with one slip.
enum class Slip { none, unguarded_sun, unguarded_draw, unguarded_sound, unguarded_clear };

class sun_drill : public Kind<sun_drill, enemy_attack> {
  void start_turn() override { play(&sun_drill::three_suns); }

  void three_suns() {
    // The turn number carries the slip into the sequence.
    const auto slip = static_cast<Slip>(gs().turn);
    if (now()) create_sun_normal(200, 300, 0, 0, 0);
    if (slip == Slip::unguarded_sound) mm_play(snd_appear);
    wait(10);
    if (now()) create_sun_normal(300, 300, 0, 0, 0);
    if (slip == Slip::unguarded_draw) random_x = random_real(0, 640);
    if (slip == Slip::unguarded_clear) destroy_all<obj_sun_normal>();
    wait(10);
    if (now()) create_sun_normal(400, 300, 0, 0, 0);
    // Stands in step 2 but is reached in the very first pass, while step 0 is due.
    if (slip == Slip::unguarded_sun) create_sun_normal(500, 300, 0, 0, 0);
  }

  double random_x = 0;
};

struct SlipCase {
  Slip slip;
  std::string error;
  // GoogleTest finds this function by its argument type and prints the error text as the
  // parameter.
  friend void PrintTo(const SlipCase& slip, std::ostream* out) { *out << slip.error; }
};

class SlipTest : public testing::TestWithParam<SlipCase>, protected TestBattle {};

TEST_P(SlipTest, IsAnErrorThatNamesTheKindAndTheStep) {
  create<sun_drill>();
  gs().turn = static_cast<double>(GetParam().slip);
  // Stays "none" if nothing is thrown, which then fails the match below.
  std::string error = "none";
  try {
    enemy_turn();
    wait(30);
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  EXPECT_THAT(error, HasSubstr(GetParam().error));
}

// The sound slip stands in step 0, which is due in the first pass, so it is noticed one step
// later. The other three are noticed in the first pass.
INSTANTIATE_TEST_SUITE_P(
    Every, SlipTest,
    testing::Values(SlipCase{Slip::unguarded_sun,
                             "sun_drill: the sequence on alarm 1 created an instance in "
                             "step 2 while step 0 was due"},
                    SlipCase{Slip::unguarded_draw,
                             "sun_drill: the sequence on alarm 1 drew a random number "
                             "in step 1 while step 0 was due"},
                    SlipCase{Slip::unguarded_sound,
                             "sun_drill: the sequence on alarm 1 played a sound in "
                             "step 0 while step 1 was due"},
                    SlipCase{Slip::unguarded_clear,
                             "sun_drill: the sequence on alarm 1 destroyed an instance "
                             "in step 1 while step 0 was due"}));

TEST_F(SchedulerTest, AGuardedSequenceMakesOneSunAStep) {
  create<sun_drill>();
  gs().turn = static_cast<double>(Slip::none);
  enemy_turn();
  // The first step runs within enemy_turn() itself, before a frame has passed.
  EXPECT_EQ(count<obj_sun_normal>(), 1);
  wait(30);
  EXPECT_EQ(count<obj_sun_normal>(), 3);
}

/// Two streams that count their firings, and a turn that ends in 20 frames.
class lasting_drill : public Kind<lasting_drill, enemy_attack> {
 public:
  int with_turn = 0;
  int past_turn = 0;

 private:
  void start_turn() override {
    start(2, &lasting_drill::stream, 1);
    start(3, &lasting_drill::lasting_stream, 1, Lasting::past_turn);
    end_turn(20);
  }
  void stream() {
    ++with_turn;
    again(2);
  }
  void lasting_stream() {
    ++past_turn;
    again(2);
  }
};

TEST_F(SchedulerTest, AStreamEndsWithItsTurnUnlessItLastsPastIt) {
  create<lasting_drill>();
  enemy_turn();
  wait(21);
  ASSERT_EQ(gs().whoseTurn, WhoseTurn::me);
  const int with_turn = the<lasting_drill>().with_turn;
  const int past_turn = the<lasting_drill>().past_turn;
  // The stream fires at frames 1, 3, 5 and so on up to 19, which makes 10; the next firing would
  // fall after the end of the turn.
  EXPECT_EQ(with_turn, 10);

  wait(60);
  EXPECT_EQ(the<lasting_drill>().with_turn, with_turn);
  // One firing every 2 frames gives 30 more in 60 frames.
  EXPECT_EQ(the<lasting_drill>().past_turn, past_turn + 30);
}

}  // namespace
