/*
 * Works out the stats that follow from LV and equipment, and starts a death when HP runs out.
 * obj_data derives them again in its step before it looks at HP, so a derived field set elsewhere
 * is overwritten there.
 */
#include "core/stats.h"

#include "core/death.h"
#include "core/items.h"

namespace {

int hp_max_at(int lv) { return lv == max_lv ? 99 : 4 * lv + 16; }

void derive_stats(PlayerRecord& player) {
  const bool at_the_top = player.lv == max_lv;
  player.hp_max = hp_max_at(player.lv);
  player.atk = at_the_top ? 50 : 2 * player.lv + 8;
  // Whole-number division: LV 1 to 4 give 10, and LV 5 gives 11.
  player.def = at_the_top ? 15 : (player.lv + 39) / 4;
  player.atk_add = item_effect(player.arm);
  // The bandage is also a food, so its effect is a heal and not a defence bonus.
  player.def_add = player.armor == items::bandage ? 0 : item_effect(player.armor);
  player.hp = std::min<double>(player.hp, player.hp_max);
}

}  // namespace

int exp_level(int lv) {
  static constexpr std::array<int, max_lv> exp_table = {
      0,    10,   30,   70,   120,  200,   300,   500,   800,   1200,
      1700, 2500, 3500, 5000, 7000, 10000, 15000, 25000, 50000, 99999};
  return exp_table.at(lv - 1);
}

void begin_at_level(int lv) {
  game_state& game = gs();
  game.lv = lv;
  game.xp = exp_level(lv);
  game.hp = game.hp_max = hp_max_at(lv);
}

PlayerRecord new_game_defaults() {
  PlayerRecord player;
  player.lv = 1;
  player.arm = items::twig;
  player.armor = items::bandage;
  player.gold = 20;
  player.room_ = Room::gate;
  derive_stats(player);
  return player;
}

void obj_data::on_step() {
  game_state& game = gs();
  derive_stats(game);
  // Once die is set, no further death starts from here.
  if (!at_most(game.hp, 0) || game.die) return;
  if (game.debug) {
    game.hp = game.hp_max;
  } else {
    start_death();
  }
}
