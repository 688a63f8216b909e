/*
 * Draws a sprite as thin strips, each placed afresh at every draw, which makes the picture
 * tremble. Strips outside the chosen band are gathered as plain ones; those inside it are repeated
 * once per colour and drawn afterwards with additive blending, so that the colours add up where
 * they overlap.
 */
#include "encounters/peashooter/imitate/imitation.h"

namespace {

constexpr int strip_height = 2;
constexpr int band_strips = 4;

struct Strip {
  int top;       // in the sprite
  Point corner;  // in the room
  Color tint;
};

void draw_strips(const Glitch& picture, const std::vector<Strip>& strips, double alpha) {
  for (const auto& [sprite, frame] : picture.layers) {
    const int width = sprite.info().width;
    for (const auto& [top, corner, tint] : strips) {
      draw_sprite_part(sprite, rect_at(0, top, width, strip_height), corner.x, corner.y,
                       {.frame = frame,
                        .scale_x = picture.scale_x,
                        .angle = picture.angle,
                        .tint = tint,
                        .alpha = alpha * picture.alpha});
    }
  }
}

Point strayed(Point offset, bool warped) {
  const Point aim = offset + Point(random_int(-6, 6), 0);
  if (!warped) return aim;
  // Distance and heading come from two separate rolls, so a warped strip strays in both directions
  // instead of along its row.
  const Point reach = offset + Point(random_int(-6, 6), 0);
  return polar(distance({}, reach), heading_between({}, aim));
}

}  // namespace

void Glitch::draw() const {
  const SpriteInfo& shape = layers.front().sprite.info();
  // These are the sprite's own axes in the room. A negative scale_x reverses the first, which
  // mirrors the placing of the strips as well as their pixels.
  const Point across = polar(scale_x, angle);
  const Point down = polar(1, angle - 90);
  const auto in_room = [&](Point offset) { return place + across * offset.x + down * offset.y; };

  std::vector<Strip> plain, split;
  for (int strip = 0; strip < shape.height / strip_height; ++strip) {
    const int top = strip * strip_height;
    const Point offset{random_int(-1, 1) - shape.origin_x, top - shape.origin_y};
    if (!band || strip < *band || strip >= *band + band_strips) {
      plain.push_back({top, in_room(offset), colors::white});
      continue;
    }
    for (Color tint : colors::dim_split) {
      split.push_back({top, in_room(strayed(offset, warped)), tint});
    }
  }
  draw_strips(*this, plain, 0.7);
  const Blending additive(Blend::additive);
  draw_strips(*this, split, 0.4);
}

int random_band(int last_group, int least, int most) {
  const int group = random_int(0, last_group);
  // For example, group 2 with 1 to 3 strips added gives a first strip from 9 to 11.
  return band_strips * group + random_int(least, most);
}
