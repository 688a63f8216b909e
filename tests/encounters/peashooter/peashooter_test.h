#pragma once

#include <gmock/gmock.h>

#include "core/settings.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/stage.h"
#include "support/test_battle.h"

/// The battle with its script halted, and a player who cannot die.
class PeashooterTest : public testing::Test, protected TestBattle {
 protected:
  PeashooterTest() : TestBattle("peashooter_ge_battle") {
    gs().lv = 19;
    run("keep hp 80");
    dialog_resume(0);
  }

  void start_turn(int turn) {
    gs().turn = turn;
    damage_marker().visible = true;
    enemy_turn();
  }

  /// An enemy's turn with no attack, and the soul at rest in the middle of the wide box.
  void start_empty_turn() {
    set_box(wide_box);
    start_turn(0);
  }
};
