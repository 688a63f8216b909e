// The rooms outside play.
#pragma once

/// The first room: starts the controllers, and asks for a language if none is stored.
void build_language();
/// The opening slides.
void build_tale();
/// The title.
void build_menu();
/// The older title.
void build_save();
void build_game_over();
/// Stands the walker at the saved room's spawn point, and enters that room afresh.
void build_black_room();
/// After a battle: the older chooser, and the way back to the start.
void build_room25();
