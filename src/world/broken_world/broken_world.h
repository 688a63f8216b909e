// The road to the final battle, on which the Flower Pot forges the game's own screens: the intro,
// the title and a save point.
#pragma once

void build_flower_pot_tale();
void build_flower_pot_room();
void build_omg_flower_pot_tip();

/// The room of the older title, which the pot takes over while play resumes in its world.
void build_save();
