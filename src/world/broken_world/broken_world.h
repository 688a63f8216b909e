// The road to the final battle, on which the Flower Pot forges the game's own screens: the intro,
// the title and a save point.
#pragma once

void build_flower_pot_tale();
void build_flower_pot_room();
void build_omg_flower_pot_tip();

/// The broken slide leaves word for the broken world, which shows the pot's title over itself on
/// that entry alone. The title's Continue enters the room anew, without it.
void promise_fake_title();
void place_promised_fake_title();
