#include "attacks/enemy_attack.h"

#include <gmock/gmock.h>

#include "runtime/files.h"
#include "support/test_battle.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Notes each step as "frame name attack_cnt".
class drill : public Kind<drill, enemy_attack> {
 public:
  std::vector<std::string> log;

 private:
  void start_turn() override { play(gs().turn == 1 ? &drill::steps : &drill::rounds); }

  void note(const std::string& name) {
    log.push_back(std::to_string(gs().timer) + " " + name + " " + std::to_string(attack_cnt));
  }

  void steps() {
    if (now()) start(2, &drill::stream, 10);
    wait(10);
    if (now()) note("a");
    beat(2);
    if (now()) note("b");
    wait(3);
    if (now()) {
      note("c");
      if (repeats() < 1) again(5);
    }
    wait_for_resume();
    if (now()) end_turn(4);
  }

  void stream() {
    if (attack_cnt >= 3) return;
    note("stream");
    again(5);
  }

  void rounds() {
    wait(1);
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

  view().angle = 30;
  the<box_background>().color = colors::heat;
  the<drill>().resume(6);
  EXPECT_EQ(frames_until([] { return gs().whoseTurn == WhoseTurn::me; }), 10);
  EXPECT_EQ(view().angle, 0);
  EXPECT_EQ(the<box_background>().color, colors::black);
}

TEST_F(SchedulerTest, ASnapshotRewindsALoopInMidFlight) {
  begin(2);
  wait(2);
  save_snapshot(temporary_file("attack"));
  wait(50);
  EXPECT_THAT(the<drill>().log, ElementsAre("1 ping 0", "3 pong 1", "8 ping 2"));

  load_snapshot(temporary_file("attack"));
  EXPECT_GE(frames_until([] { return the<drill>().log.size() < 3; }, 1), 0);
  wait(50);
  EXPECT_THAT(the<drill>().log, ElementsAre("1 ping 0", EndsWith("pong 1"), EndsWith("ping 2")));
}

TEST_F(SchedulerTest, ItLeavesNoShelterAfterAHit) {
  begin(2);
  hit(1);
  wait(2);
  EXPECT_FALSE(gs().invincible);
}

}  // namespace
