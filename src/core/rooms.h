#pragma once

#include "runtime/room.h"

/// The fixed room order, the one list of the rooms: it makes both `Room` and the order that the
/// game runs them in, and each room is built by `build_` and its name. Saves store the numbers, so
/// a new room goes at the end; and tale, marigold_appear and soul_break_animate each lead on to the
/// room after them.
#define TUSKMERE_ROOMS(ROOM)      \
  ROOM(language)                  \
  ROOM(tale)                      \
  ROOM(menu)                      \
  ROOM(gate)                      \
  ROOM(flower_pot_meeting)        \
  ROOM(unsodded_city_gate)        \
  ROOM(unsodded_room_1)           \
  ROOM(unsodded_room_2)           \
  ROOM(unsodded_slot_machine)     \
  ROOM(unsodded_wall_nut_bowling) \
  ROOM(fog_bridge)                \
  ROOM(roof)                      \
  ROOM(flower_pot_battle)         \
  ROOM(training_jalapeno_battle)  \
  ROOM(sunflower_ne_battle)       \
  ROOM(fume_ne_battle)            \
  ROOM(flower_pot_tale)           \
  ROOM(save)                      \
  ROOM(flower_pot_room)           \
  ROOM(omg_flower_pot_tip)        \
  ROOM(omg_flower_pot_battle)     \
  ROOM(marigold_appear)           \
  ROOM(marigold_pe_battle)        \
  ROOM(sun_shroom_battle)         \
  ROOM(cactus_ge_battle)          \
  ROOM(peashooter_ge_battle)      \
  ROOM(ge_ending)                 \
  ROOM(error_room)                \
  ROOM(soul_break_animate)        \
  ROOM(game_over)                 \
  ROOM(black_room)                \
  ROOM(room25)                    \
  ROOM(walking_test)              \
  ROOM(battle_test)

enum class Room : int {
#define ROOM_VALUE(name) name,
  TUSKMERE_ROOMS(ROOM_VALUE)
#undef ROOM_VALUE
};

#define ROOM_ONE(name) +1
inline constexpr int room_count = 0 TUSKMERE_ROOMS(ROOM_ONE);
#undef ROOM_ONE
