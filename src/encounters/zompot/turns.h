// The final battle's turns. Odd ones are the boss's and even ones a soul's, and each lasts as long
// as its track. A `turn` that is not whole lies between two of them.
#pragma once

#include "core/box.h"
#include "runtime/sound.h"

inline constexpr double last_soul_turn = 12;
inline constexpr double virtues_turn = 12.9;  // only when the sixth soul was won in this try
inline constexpr double last_turn = 13;

inline constexpr BoxEdges boss_box{140, 500, 280, 480};

bool is_boss_turn();
bool is_soul_turn();

/// The music of a whole turn, 1 to 13.
Sound track_of_turn(int turn);
/// Whether a whole turn is running and its track has not ended.
bool turn_track_playing();

/// Moves the box, and puts the soul in the middle of its width.
void set_stage(BoxEdges edges, double soul_y);
inline void set_boss_stage() { set_stage(boss_box, 380); }
/// Shuts the soul in, with no room to move.
inline void cage_soul() { set_stage({310, 330, 370, 390}, 380); }

// The leftovers of a turn.
void clear_boss_turn();
void clear_soul_turn();

/// A white flash and the save chime, and HP is full again.
void restore_hp();
