/*
 * Resets the battle's part of the game state, hides the walkers and creates the instances that a
 * battle starts with, some of them by option.
 */
#include "battle/battle_frame.h"

#include "battle/arena.h"
#include "battle/buttons.h"
#include "battle/command_menu.h"
#include "battle/director.h"
#include "battle/hit.h"
#include "battle/hud.h"
#include "battle/small_effects.h"
#include "battle/soul.h"
#include "core/core.h"
#include "core/walker.h"

void place_battle_frame(const BattleFrame& options) {
  gs().turn = options.first_turn;
  gs().phase = 1;
  gs().damage = 0;
  gs().enemy_list = {};
  gs().whoseTurn = WhoseTurn::none;
  for (Walker& walker : each<Walker>()) walker.visible = false;  // Try again brings it in shown

  create<box>();
  // At 0.75 the mask covers what lies at depth 1 outside the box, but stays behind the backdrop at
  // 0.5.
  if (options.masked) create<boxself>().depth = depths::mask;
  if (options.backdrop) create<obj_battle_bg>(0, 0, *options.backdrop);
  create<obj_soul>(arena_center);
  create<obj_decision>(arena_center);
  create<command_menu>();
  if (options.buttons) place_command_buttons();
  if (options.hud) place_hud();
  create<obj_dialog>();
  create<black_start_battle>();
}
