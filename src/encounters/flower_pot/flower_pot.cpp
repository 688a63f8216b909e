/*
 * Runs the Flower Pot as a small state machine: the public calls and the alarm change the state,
 * and on_step() turns it into a height, a frame or a flight.
 */
#include "encounters/flower_pot/flower_pot.h"

#include "art/flower_pot.h"
#include "audio/battle.h"
#include "audio/flower_pot.h"
#include "audio/world.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/flower_pot/faces.h"
#include "encounters/flower_pot/pellets.h"
#include "encounters/flower_pot/plantern.h"

namespace {
constexpr double ground = 230;
}

void obj_flower_pot_battle::on_create() {
  sprite = spr_flower_pot_battle;
  snd = snd_flower_pot_say1;
  y = ground;
}

void obj_flower_pot_battle::laugh() {
  mm_play(snd_flower_pot_laugh1);
  state = State::laughing;
}

void obj_flower_pot_battle::interrupt() {
  mm_stop(snd_flower_pot_laugh1);
  // The state has to leave laughing as well, or on_step() would put the cackling frame back.
  frame = pot_faces::alarmed;
  snd = snd_flower_pot_say1;
  state = State::standing;
}

void obj_flower_pot_battle::on_alarm(int) {
  state = State::knocked_away;
  frame = pot_faces::struck;
  mm_play(snd_hurt);
  create<obj_shaker>();
  destroy_all<obj_f_firefly>();
  // Plantern must exist before the script goes on, because its next entry makes him the speaker.
  place_plantern(730);
  dialog_resume(60);
}

void obj_flower_pot_battle::on_step() {
  switch (state) {
    case State::standing: y = ground; break;
    case State::laughing:
      frame = pot_faces::cackling;
      // Integer division makes the bob last two frames each way: counts 2 and 3 give the ground, 4
      // and 5 give 4 pixels above it.
      y = ++laugh_frames / 2 % 2 == 0 ? ground - 4 : ground;
      break;
    case State::knocked_away:
      y -= 15;
      angle += 4;
      break;
  }
}
