/*
 * Builds the garden's gate room from its map, one door, a save point and a sign, then opens it.
 */
#include "art/world.h"
#include "world/garden/garden.h"
#include "world/world.h"

void build_gate() {
  create<OverworldRoom>().lay_out(spr_room_gate, map_gate,
                                  {{Room::flower_pot_meeting, {140, 675}}});
  place_save_point({220, 340},
                   {tr("You entered the garden\nwithout fear.|\nYou filled with determination.",
                       "你毫无畏惧地\n走进了花园。|\n你的心中满是决心。")});
  place_sign({320, 460}, tr("It seems to be closed...", "门好像关上了……"), 16);
  open_room();
}
