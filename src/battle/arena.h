// Where things stand in every battle, on the screen and in depth.
#pragma once

#include <algorithm>

#include "core/box.h"
#include "core/game_state.h"

inline constexpr BoxEdges wide_box{190, 450, 255, 390};
/// The square at the left end of the menu's box.
inline constexpr BoxEdges left_square{24, 159, 255, 390};

/// The grid that the walls of bullets keep to in the usual box.
namespace wall {
/// How far apart its rows stand, and the columns of an upright wall.
inline constexpr double pitch = 26;
/// The heights of its rows, counted from the box's ceiling or from its floor, 0 to 4.
inline constexpr double from_top(int row) { return 270 + pitch * row; }
inline constexpr double from_floor(int row) { return 375 - pitch * row; }
}  // namespace wall

/// The middle of the square box and of the wide one.
inline constexpr Point arena_center{320, 322.5};

/// What the HUD and the buttons hang from: the usual box's floor, or a lower one's.
inline double hud_ceiling() { return std::max(gs().bottom, menu_box.bottom); }

/// From the back to the front. The box's fill is at 2 and its frame at 0.
namespace depths {
inline constexpr double inside_box = 1;  // cut off at the box's edges by the mask
inline constexpr double mask = 0.75;
inline constexpr double backdrop = 0.5;
inline constexpr double cast = 0.25;
inline constexpr double over_box = 0;
inline constexpr double buttons = -100;
inline constexpr double hud = -1000;
inline constexpr double soul = -10000;
inline constexpr double blackout = -100000;
}  // namespace depths
