/*
 * Prepares the bare scenes that serve as a floor for the game's frame times, and judges a median
 * against that floor. The scenes get their pictures from the game's own sprite sheets.
 */
#include "bench/floor.h"

#include <fmt/core.h>

#include <stdexcept>

#include "art/attacks.h"
#include "art/battle.h"

namespace {

BareSprite bare_sprite(Engine& engine, Sprite sprite) {
  const SpriteInfo& info = engine.sprites.info(sprite);
  std::optional<Image> sheet = read_png(engine.sprites.sheet_file(info));
  if (!sheet) throw std::runtime_error(std::string("cannot read the sheet of ") + info.name);
  // The sheet holds one pixel for every info.pixel of the sprite's size, so the corner and size
  // are divided by it, in floating point to keep fractions.
  const Point corner = frame_corner(info, 0) * (1. / info.pixel);
  return {std::move(*sheet),
          rect_at(corner.x, corner.y, 1. * info.width / info.pixel, 1. * info.height / info.pixel),
          {1. * info.width, 1. * info.height},
          {info.origin_x, info.origin_y}};
}

}  // namespace

std::unique_ptr<BareScenes> bare_scenes_for(HeadlessGame& game) {
  return std::make_unique<BareScenes>(game.display(), bare_sprite(game.engine, spr_pea_normal),
                                      bare_sprite(game.engine, spr_decision));
}

bool judge(std::string_view name, const Spread& frames, double floor, double limit) {
  // The floor must be above 0, since it is the divisor.
  const double ratio = frames.median / floor;
  fmt::print(
      "{:34}  median {:5.2f} ms  p99 {:5.2f} ms  floor {:5.2f} ms  ratio {:4.2f} x (under {})\n",
      name, frames.median, frames.p99, floor, ratio, limit);
  return ratio <= limit;
}
