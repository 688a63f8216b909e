#pragma once

#include "runtime/color.h"

namespace colors {
inline constexpr Color interface_green{80, 125, 45};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color heat{255, 125, 45};
inline constexpr Color cold{65, 105, 225};
inline constexpr Color heal{0, 128, 0};

inline constexpr Color soul_aqua{66, 252, 255};
inline constexpr Color soul_orange{252, 166, 0};
inline constexpr Color soul_blue{0, 60, 255};
inline constexpr Color soul_purple{213, 53, 217};
inline constexpr Color soul_green{0, 192, 0};
inline constexpr Color soul_yellow{255, 255, 0};
/// The three copies that a glitch splits a picture into, and a set with a weaker green.
inline constexpr Color split[] = {red, {0, 255, 0}, {0, 0, 255}};
inline constexpr Color dim_split[] = {red, {0, 128, 0}, {0, 0, 255}};

/// A warning flickers, from one count of its frames to the next.
constexpr Color warning(int count) { return count % 2 == 0 ? red : yellow; }

}  // namespace colors
