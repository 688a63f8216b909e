// The game's fonts. Each English font falls back to a Chinese one.
#pragma once

#include "runtime/text.h"

// clang-format off
//                                    file                      face size zoom baseline line
/// Chinese box texts and labels: 26 pixels a character.
inline constexpr Font menu_font      {"font/wqy-zenhei.ttc",    2,   13,  2,   24,      32};
/// Chinese speech bubbles: 16 pixels a character.
inline constexpr Font say_font       {"font/unifont.otf",       0,   16,  1,   14,      16};
/// English box texts and labels: 14 pixels a character.
inline constexpr Font en_font        {"font/terminus-bold.otb", 0,   28,  1,   24,      30, &menu_font};
/// English speech bubbles: 8 pixels a character.
inline constexpr Font en_font_say    {"font/terminus-bold.otb", 0,   16,  1,   12,      15, &say_font};
/// The HUD: 11 pixels a character.
inline constexpr Font data_font      {"font/terminus-bold.otb", 0,   22,  1,   17,      22, &say_font};
/// Damage numbers.
inline constexpr Font attack_font    {"font/terminus-bold.otb", 0,   16,  2,   26,      32};
/// The error screen.
inline constexpr Font error_font     {"font/FZXIANGSU12.ttf",   0,   16,  1,   14,      18};
// clang-format on
