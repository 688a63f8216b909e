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
}  // namespace colors
