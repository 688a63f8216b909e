#include "world/roof/moonlight.h"

#include "runtime/runtime.h"

namespace {

constexpr Point moon{820, 40};
constexpr double roof_width = 1120;
constexpr double front_edge = 440;  // of the level part
constexpr double stair_foot = 48;   // these two from either side of the room
constexpr double stair_top = 240;

/// The figure upside down, leaning away from the moon. The row that reaches the edge runs down the
/// wall, and takes the rest with it.
void draw_shadow(const Instance& figure) {
  const SpriteInfo& shape = figure.sprite.info();
  const double lean = std::tan((270 - heading_between(moon, figure.position())) / 90);
  for (int k = 1; k <= shape.height; ++k) {
    const Point corner{figure.x - shape.width / 2.0 - lean * k, figure.y - 1 + k};
    const bool falls = over_roof_edge(corner);
    const double length = falls ? std::floor(screen_height - corner.y) + 1 : 1;
    draw_sprite_part(
        figure.sprite, rect_at(0, shape.height - k, shape.width, 1), corner.x, corner.y,
        {.frame = figure.frame, .scale_y = length, .tint = colors::black, .alpha = 0.6});
    if (falls) return;
  }
}

}  // namespace

bool over_roof_edge(Point point) {
  const double inward = std::min(point.x, roof_width - point.x);
  if (inward <= stair_foot) return false;
  if (inward >= stair_top) return point.y > front_edge;
  const double stair = std::floor(inward / 40);
  const double along_it = std::floor((inward - 40 * stair) / 8);
  return point.y > screen_height - 8 * (stair - 1) - 2 * along_it;
}

void draw_in_moonlight(const Instance& figure) {
  draw_shadow(figure);
  Look look = figure.look();
  look.tint = {100, 100, 100};
  draw_sprite(figure.sprite, figure.x, figure.y, look);
}
