#pragma once

/// The end of the genocide route: Raded's offer. Either answer quits the game.
void build_ge_ending();
