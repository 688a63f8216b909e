/*
 * Connects an enemy's record to the menu: its alarms answer ACT entries, and its text goes into
 * the box.
 */
#include "battle/enemy_record.h"

#include "battle/body.h"
#include "core/core.h"
#include "core/typewriter.h"

void enemy_record::on_act(int entry) {
  if (entry == 0) check();
}

void enemy_record::act_in(int entry, int frames) { alarm[entry] = frames; }

void enemy_record::on_alarm(int which) {
  if (which < act_count) on_act(which);
}

void enemy_record::on_draw() {
  if (!death) return draw_self();
  draw_dust(*this, dust_cnt);
  // Dust advances once per drawing, after it: levels 0 to 9 are seen, and level 10 draws nothing.
  stir_dust();
}

std::vector<enemy_record*> enemies() {
  std::vector<enemy_record*> present;
  for (Ref<enemy_record> slot : gs().enemy_list) {
    if (slot) present.push_back(slot.get());
  }
  return present;
}

enemy_record& chosen_enemy() { return *gs().enemy_list.at(gs().enemy_option); }

void act_reply(std::string text) {
  destroy_all<menu_text_static>();
  // Hands the keys to the menu's result state, which waits for confirm.
  gs().whoseTurn = WhoseTurn::dialog_nk;
  set_menu_text(std::move(text), 90, 272);
}

void check() { act_reply(chosen_enemy().info); }
