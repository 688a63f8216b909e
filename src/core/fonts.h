// The game's fonts. Each English font falls back to a Chinese one.
#pragma once

#include "runtime/text.h"

/// Chinese box texts and labels: 26 pixels a character.
inline constexpr Font menu_font{.file = "font/wqy-zenhei.ttc",
                                .face = 2,
                                .size = 13,
                                .zoom = 2,
                                .baseline = 24,
                                .line_height = 32};

/// Chinese speech bubbles: 16 pixels a character.
inline constexpr Font say_font{
    .file = "font/unifont.otf", .size = 16, .baseline = 14, .line_height = 16};

/// English box texts and labels: 14 pixels a character.
inline constexpr Font en_font{.file = "font/terminus-bold.otb",
                              .size = 28,
                              .baseline = 24,
                              .line_height = 30,
                              .fallback = &menu_font,
                              .heavy = true};

/// English speech bubbles: 8 pixels a character.
inline constexpr Font en_font_say{.file = "font/terminus-bold.otb",
                                  .size = 16,
                                  .baseline = 12,
                                  .line_height = 15,
                                  .fallback = &say_font};

/// The HUD: 11 pixels a character.
inline constexpr Font data_font{.file = "font/terminus-bold.otb",
                                .size = 22,
                                .baseline = 17,
                                .line_height = 22,
                                .fallback = &say_font,
                                .heavy = true};

/// Damage numbers.
inline constexpr Font attack_font{
    .file = "font/terminus-bold.otb", .size = 16, .zoom = 2, .baseline = 26, .line_height = 32};

/// The error screen.
inline constexpr Font error_font{
    .file = "font/FZXIANGSU12.ttf", .size = 16, .baseline = 14, .line_height = 18};
