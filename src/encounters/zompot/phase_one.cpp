/*
 * Moves through the turns by listening for silence: when a turn's track has stopped, on_step
 * decides what follows and sets an alarm to carry it out. start_turn adds 0.5 to gs().turn, so
 * whatever chooses the next turn must leave the counter half a turn short of it. The soul is
 * worked out from the same counter with the half cut off, so 3, 4 and 4.5 all give soul 1.
 */
#include "encounters/zompot/phase_one.h"

#include "audio/zompot.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/head.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/phase_two.h"
#include "encounters/zompot/six_souls.h"
#include "encounters/zompot/turns.h"

namespace {

/// Of the soul that this pair of turns is about, counted from 0.
int soul_number() { return (static_cast<int>(gs().turn) - 1) / 2; }

}  // namespace

void omg_flower_pot_battle_p1_player::on_create() {
  // A stored 0 or 1 begins at turn 1, a 2 at turn 3, and a 3 at turn 5.
  const int first_turn = 2 * std::max(read_setting(Setting::OFT), 1) - 1;
  gs().turn = first_turn - 0.5;
  gs().whoseTurn = WhoseTurn::none;
  alarm[next_turn] = 1;
}

void omg_flower_pot_battle_p1_player::on_alarm(int which) {
  switch (which) {
    case next_turn: return start_turn();
    case transition: return start_transition();
    case checkpoint: return reach_checkpoint();
    case leave_checkpoint: return cut_to_next_turn();
  }
}

void omg_flower_pot_battle_p1_player::start_turn() {
  gs().turn += 0.5;
  called = false;  // a call that came too late must not count for the next soul turn
  // destroy() does not leave the function, so enemy_turn below still runs for the turn after the
  // last soul turn.
  if (gs().turn > last_soul_turn) {
    create<omg_flower_pot_battle_p2_player>();
    destroy();
  }

  if (is_soul_turn()) power_down();
  if (is_boss_turn()) {
    start_rampage();
    clear_soul_turn();
    destroy_all<obj_act_button_enemy, obj_all_soul>();
  }
  enemy_turn();
  if (gs().turn <= last_soul_turn) mm_play(track_of_turn(static_cast<int>(gs().turn)));
}

void omg_flower_pot_battle_p1_player::on_step() {
  if (sound_playing(mus_omg_flower_pot_battle_p1_trt)) return set_jaws(LowerJaw::State::sway);

  if (isTrt) {
    isTrt = false;
    gs().turn += 0.5;
    cut_to_next_turn();
  } else if (is_boss_turn() && !turn_track_playing()) {
    create_soul(six_souls.at(soul_number()), zompot().position() + Point{0, 10}).visible = true;
    alarm[transition] = 1;
  } else if (is_soul_turn() && !turn_track_playing()) {
    if (called) {
      gs().turn += 0.5;
      alarm[checkpoint] = 10;
    } else {
      // After soul turn 4 without a call this gives 2.5, and start_turn makes it boss turn 3
      // again.
      gs().turn -= 1.5;
      cut_to_next_turn();
    }
  }
}

void omg_flower_pot_battle_p1_player::start_transition() {
  mm_play(mus_omg_flower_pot_battle_p1_trt);
  gs().whoseTurn = WhoseTurn::none;
  isTrt = true;
  zompot().perform(Expression::torn);
  set_jaws(LowerJaw::State::sway);
  pine().flash_for(soul_number());
  create<obj_warning_mask>();
  clear_boss_turn();
  view().angle = 0;
}

void omg_flower_pot_battle_p1_player::reach_checkpoint() {
  destroy_all<menu_text>();
  clear_soul_turn();
  restore_hp();
  // The colour has to be looked up before the turn can jump ahead to virtues_turn, since
  // soul_number reads the turn.
  set_menu_text(tr("The soul resonates with you,|\r\nFile saved. ||\r\n"
                   "You're filled with determination.",
                   "这颗灵魂与你共鸣，|\r\n已存档。||\r\n你的心中满是决心。"),
                100, 240, {.color = six_souls.at(soul_number()).color});
  if (gs().turn > last_soul_turn) gs().turn = virtues_turn - 0.5;
  alarm[leave_checkpoint] = 120;
  raise_setting(Setting::OFT);
}

void omg_flower_pot_battle_p1_player::cut_to_next_turn() {
  create_noise(25);
  alarm[next_turn] = 25;
}
