/*
 * Passes the battle from side to side by writing gs().whoseTurn, which enemy_attacks and
 * under_fire read back. Each function also sets up what its phase needs, such as the box, the
 * menu's alarms, the dialog or the scheduler.
 */
#include "battle/turns.h"

#include "battle/arena.h"
#include "battle/command_menu.h"
#include "battle/director.h"
#include "battle/encounter.h"
#include "battle/soul.h"
#include "core/core.h"

void my_turn() {
  // Read before the flag is cleared below; it shortens one opening only.
  const int frames = gs().black_turn ? 1 : 10;
  set_box(menu_box, frames);
  gs().whoseTurn = WhoseTurn::me;
  gs().hope = false;
  gs().black_turn = false;
  // Timed with the box, so the alarm rings as the easing comes to its end.
  the<command_menu>().alarm[command_menu::flavour] = frames;
  encounter().on_my_turn();
}

void my_turn_in(int frames) { the<command_menu>().alarm[command_menu::open] = frames; }

void pass_turn() {
  gs().turn += 1;
  set_box(square_box, 10);
  dialog_resume_from_start(1);
}

void item_attack() {
  gs().whoseTurn = WhoseTurn::enemy;
  // gs().turn stays untouched here, unlike in pass_turn, so the turn does not advance.
  soul().move_to(arena_center);
  encounter().counter_attack();
}

void spare() {
  mm_stop_all();
  gs().whoseTurn = WhoseTurn::won;
  soul().visible = false;
  exit_to_after_battle(1);
}

void enemy_turn() {
  gs().whoseTurn = WhoseTurn::enemy;
  gs().invincible = false;
  // Without an Attacker in the room the phase still changes, but no attack is started.
  if (Attacker* scheduler = first<Attacker>()) scheduler->start_turn();
}

bool enemy_attacks() { return gs().whoseTurn == WhoseTurn::enemy; }

bool under_fire() { return enemy_attacks() || gs().whoseTurn == WhoseTurn::omg_call; }
