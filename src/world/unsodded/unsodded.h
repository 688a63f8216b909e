// Unsodded, the plants' half-built town.
#pragma once

#include "world/overworld_room.h"

/// The town's tune plays on from room to room.
class TownRoom : public Kind<TownRoom, OverworldRoom> {
  void play_music() override;
};

void build_unsodded_city_gate();
void build_unsodded_room_1();
void build_unsodded_room_2();
void build_unsodded_slot_machine();
void build_unsodded_wall_nut_bowling();
