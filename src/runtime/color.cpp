/*
 * Converts colours between byte channels and hue, saturation and value, and blends two, computing
 * in doubles until `channel` clamps and rounds.
 */
#include "runtime/color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double hues_per_sector = 256.0 / 6;

std::uint8_t channel(double value) { return std::lround(std::clamp(value, 0.0, 255.0)); }

}  // namespace

Color to_color(Hsv hsv) {
  // Taking the floor wraps negative hues too: -64 becomes 192.
  const double sector = (hsv.hue - 256 * std::floor(hsv.hue / 256)) / hues_per_sector;
  const auto level = [&](double offset) {
    // A channel is darkened fully while k is 1 to 3 and not at all from 4 up: red, at sector 0,
    // gets k = 5, 3, 1 and so 255, 0, 0.
    const double k = std::fmod(offset + sector, 6);
    return channel(hsv.value * (1 - hsv.saturation / 255 * std::clamp(std::min(k, 4 - k), 0., 1.)));
  };
  return {level(5), level(3), level(1)};
}

Hsv to_hsv(Color color) {
  const auto [red, green, blue] = color;
  const double most = std::max({red, green, blue});
  const double spread = most - std::min({red, green, blue});
  // Greys have no hue, and black would divide by zero below.
  if (spread == 0) return {0, 0, most};
  const double sector = most == red     ? std::fmod((green - blue) / spread + 6, 6)
                        : most == green ? (blue - red) / spread + 2
                                        : (red - green) / spread + 4;
  return {sector * hues_per_sector, 255 * spread / most, most};
}

Color mix(Color from, Color to, double amount) {
  const auto between = [&](double a, double b) { return channel(std::lerp(a, b, amount)); };
  return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)};
}
