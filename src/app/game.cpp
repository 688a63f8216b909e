/*
 * Gathers rooms, art, sounds, state, fonts and save files into the definition that main() plays,
 * and sets the walker's kind on the way.
 */
#include "app/game.h"

#include "app/room_order.h"
#include "art/catalog.h"
#include "audio/sounds.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "world/walker.h"

GameDefinition tuskmere() {
  set_walker_kind(kind_of<obj_imp_overworld>());
  return {
      "TUSKMERE",       room_order(),
      sprite_catalog(), sound_catalog(),
      game_state(),     {&en_font, &en_font_say, &menu_font, &say_font, &data_font, &error_font},
      player_files()};
}
