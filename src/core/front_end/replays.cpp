/*
 * Turns a replay card into a saved game that starts right before its battle. The preset is looked
 * up, written over the current state and saved. No room is entered here: the caller does that, and
 * can read the destination from room_.
 */
#include "core/front_end/replays.h"

#include <stdexcept>

#include "core/game_state.h"
#include "core/items.h"
#include "core/save_file.h"
#include "core/stats.h"

namespace {

// The defaults describe a level 1 player with no items outside the genocide route, so a card lists
// only what differs.
struct Preset {
  Room room;
  int lv = 1;
  int arm;
  int armor;
  Inventory slots = {};
  bool ge = false;
  // When false, cur_room is left alone by the preset.
  bool sets_cur_room = false;
};

Preset preset_of(Card card) {
  using namespace items;
  switch (card) {
    case Card::bowling:
      return {.room = Room::unsodded_wall_nut_bowling, .arm = twig, .armor = bandage};
    case Card::sunflower:
      return {.room = Room::sunflower_ne_battle,
              .arm = football_glove,
              .armor = football_helmet,
              .slots = {chocolate_pie, plant_food_noodles, nice_cream, taco, candy},
              .sets_cur_room = true};
    case Card::fume:
      return {.room = Room::fume_ne_battle,
              .arm = duros_shovel,
              .armor = duros_pot,
              .slots = {chocolate_pie, plant_food_noodles, plant_food_noodles, magnet, hot_dog,
                        mike_tea, mike_tea, cola, gallowick},
              .sets_cur_room = true};
    case Card::marigold:
      return {.room = Room::marigold_appear, .arm = duros_shovel, .armor = duros_pot};
    case Card::cactus:
      return {.room = Room::fog_bridge,
              .lv = 10,
              .arm = obsolete_newspaper,
              .armor = party_hat,
              .slots = {chocolate_pie, plant_food_noodles, wall_nut, wall_nut, wall_nut, nice_cream,
                        nice_cream, gallowick, reading_glasses},
              .ge = true};
    case Card::peashooter:
      return {.room = Room::roof,
              .lv = 19,
              .arm = shovel_of_brodd,
              .armor = abs_defensive_pot,
              .slots = {chocolate_pie, plant_food_noodles, plant_food_noodles, magnet,
                        noisy_hot_dog, cola, cola, cola, gallowick},
              .ge = true};
    // Reached by the zompot and ending cards, which must not be passed in.
    default: throw std::invalid_argument("This card has no preset.");
  }
}

}  // namespace

void save_replay_preset(Card card) {
  // Looked up first, so a card without a preset throws before any state has changed.
  const Preset preset = preset_of(card);
  game_state& game = gs();
  // Comes before the assignments, so that the preset's equipment, items and room have the last
  // word.
  begin_at_level(preset.lv);
  game.arm = preset.arm;
  game.armor = preset.armor;
  game.item_list = preset.slots;
  game.room_ = preset.room;
  if (preset.sets_cur_room) game.cur_room = preset.room;
  // Cleared for every card, the pacifist marigold fight included.
  game.pe = false;
  game.ge = preset.ge;
  save_file();
}
