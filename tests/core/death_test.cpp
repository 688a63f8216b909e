/*
 * Plays the death scene frame by frame in scripted games. The tests pin when each part of the
 * scene appears, that repeated triggers give a single death, that a battle can put its own ending
 * in place of the usual one, and how the game over screen leads back to the menu. The fixture
 * writes a new game to disk before each test.
 */
#include "core/death.h"

#include <gtest/gtest.h>

#include "core/save_file.h"
#include "core/stats.h"
#include "core/walker.h"
#include "support/test_game.h"

namespace {

int deaths_witnessed = 0;

class counting_witness : public Kind<counting_witness, DeathWitness> {
  void on_death() override { ++deaths_witnessed; }
};

class quitting_ending : public Kind<quitting_ending, DeathEnding> {
  void take_over(soul_break_objects&) override { quit_game(); }
};

}  // namespace

class Death : public testing::Test {
 protected:
  Death() {
    gs().player() = new_game_defaults();
    save_file();
  }

  TestGame game;
};

TEST_F(Death, TheHeartCracksWhereItWasAndShatters) {
  game.run(R"(
    set die_x 123
    set hp -3
    wait 1
    expect room soul_break_animate
    wait 29
    expect soul_break_objects.visible 0
    wait 1
    expect soul_break_objects.visible 1
    expect soul_break_objects.x 123
    wait 30
    expect soul_slice.count 5
    wait 29
    expect room soul_break_animate
    wait 1
    expect room game_over)");
}

TEST_F(Death, IsOnePassHoweverOftenItIsAskedFor) {
  deaths_witnessed = 0;
  create<counting_witness>();
  create_walker({}).visible = false;
  gs().hp = 0;
  game.engine().run_event([] {
    start_death();
    start_death();
  });
  // The third request lands midway through the scene. If it began the scene anew, 45 more frames
  // would not reach game_over.
  game.wait(45);
  game.engine().run_event(start_death);
  game.run("wait 45\nexpect room game_over");
  EXPECT_EQ(deaths_witnessed, 1);
}

TEST_F(Death, ABattlesEndingHoldsOnlyWhileCurRoomNamesIt) {
  end_deaths_with<quitting_ending>(Room::battle_test);
  // This first death happens before cur_room is set to battle_test, so the registered ending must
  // not take it over.
  game.run("set hp 0\nuntil room game_over 100\nset die 0");
  gs().cur_room = Room::battle_test;
  game.run("set hp 0\nwait 60\nexpect running 1\nwait 1\nexpect running 0");
}

TEST_F(Death, ExitToMenuLeavesNoWalker) {
  create_walker({});
  game.run(R"(
    set hp 0
    until room game_over 100
    wait 10
    press z      # too early
    press down
    press z
    wait 98
    expect room game_over
    wait 1
    expect room menu
    expect die 0
    expect Walker.count 0)");
}
