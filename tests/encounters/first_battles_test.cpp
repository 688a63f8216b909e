/*
 * Plays two battles with command strings that hold keys, wait for conditions and check values, and
 * looks at live objects directly in between. The commands run in order on one game, so changing a
 * wait shifts what every later check of that test sees.
 */
#include "battle/battle.h"
#include "encounters/flower_pot/pellets.h"
#include "support/overworld_test.h"

class FirstBattles : public OverworldTest {};

TEST_F(FirstBattles, NoCornerEscapesTheSeedsAndTheFourthIsEaten) {
  game.run("room flower_pot_battle\nhold up\nhold left\nuntil obj_seed.count 36 2000 z\nwait 20");
  // With up and left held, all seeds must still lie on one circle of radius 170 about (320, 322).
  for (const obj_seed& seed : each<obj_seed>()) {
    EXPECT_NEAR(distance(seed.position(), {320, 322}), 170, 0.01);
  }
  // The short waits pin single frames: after hp reaches 15 there are no seeds for 9 frames, and
  // all 36 on the tenth.
  game.run(R"(
    until hp 15 400 z
    expect obj_seed.count 0
    wait 9
    expect obj_seed.count 0
    wait 1
    expect obj_seed.count 36
    until hp 5 200
    expect obj_flower_pot_battle.frame 7
    until hp 20 100
    wait 1
    expect obj_flower_pot_battle.frame 4
    expect snd_flower_pot_laugh1.playing 0

    until obj_f_firefly.count 36 400 z
    wait 50
    expect obj_f_firefly.count 0
    expect obj_plantern_battle_bracket.x 730
    until mus_plantern_theme.playing 1 400 z
    wait 60
    expect obj_plantern_battle_bracket.x 320
    expect obj_plantern_battle_light.x 320
    expect hp 20
  )");
}

TEST_F(FirstBattles, TheCoachIgnoresActsShakesWhenHitAndAlwaysHandsTheTurnBack) {
  game.run(R"(
    room training_jalapeno_battle
    until whoseTurn me 300 z
    wait 12
    press right
    until whoseTurn act 10 z
    wait 1
    press z
    expect whoseTurn act
    expect obj_training_jalapeno.x 170
    press x
    press x
    press left
    until obj_training_jalapeno.x 180 300 z
    until turn 20 9000 z
    until whoseTurn me 100
  )");
  EXPECT_EQ(enemies().size(), 1u);
}
