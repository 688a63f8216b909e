#pragma once

#include <cstdint>

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
}  // namespace colors

/// Hue, saturation and value, each from 0 to 255. A hue past 255 wraps.
struct Hsv {
  double hue = 0;
  double saturation = 0;
  double value = 0;
};

Color to_color(Hsv hsv);
Hsv to_hsv(Color color);

/// `from` at 0, `to` at 1.
Color mix(Color from, Color to, double amount);

/// What a shape or a text is filled with: one colour, or a gradient between its corners.
struct Fill {
  constexpr Fill(Color all = colors::white) : Fill(all, all, all, all) {}
  constexpr Fill(Color top, Color bottom) : Fill(top, top, bottom, bottom) {}
  constexpr Fill(Color top_left, Color top_right, Color bottom_right, Color bottom_left)
      : corners{top_left, top_right, bottom_right, bottom_left} {}

  Color corners[4];  // clockwise from the top left
};
