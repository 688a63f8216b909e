/*
 * Draws the scene around the battle box. on_draw takes the box's edges from the game state each
 * frame and cuts the picture into four strips around them, and draw_area trims each strip to the
 * picture.
 */
#include "battle/backdrop.h"

#include "art/battle.h"
#include "battle/arena.h"
#include "core/core.h"

namespace {
constexpr Rect picture = backdrop_picture;
constexpr double half_frame_line = 2;
}  // namespace

void obj_battle_bg::on_create() {
  sprite = spr_battle_bg;
  move_to({320, 160});
  depth = depths::backdrop;
}

void obj_battle_bg::on_draw() {
  const Rect hole{gs().left - half_frame_line, gs().top - half_frame_line,
                  gs().right + half_frame_line, gs().bottom + half_frame_line};
  if (!hole.overlaps(picture)) return draw_self();

  const double box_alpha = the<box>().alpha;
  // Fills the hole as the box fades: at a box alpha of 0.25 the whole picture goes under the
  // strips at 0.75.
  if (box_alpha < 1) draw_sprite(sprite, x, y, {.frame = frame, .alpha = 1 - box_alpha});
  draw_area({picture.left, picture.top, picture.right, hole.top});
  draw_area({picture.left, hole.bottom, picture.right, picture.bottom});
  draw_area({picture.left, hole.top, hole.left, hole.bottom});
  draw_area({hole.right, hole.top, picture.right, hole.bottom});
}

/// Draws as much of the picture as lies in an area of the room.
void obj_battle_bg::draw_area(Rect area) const {
  const auto column = [](double at) {
    return std::round(std::clamp(at, picture.left, picture.right)) - picture.left;
  };
  const auto row = [](double at) {
    return std::round(std::clamp(at, picture.top, picture.bottom)) - picture.top;
  };
  // With the box at wide_box the hole's top is 253, row 193 of the picture. Its bottom, 392, is
  // clamped to row 200, so the strip below has no height and is skipped.
  const Rect part{column(area.left), row(area.top), column(area.right), row(area.bottom)};
  if (part.width() <= 0 || part.height() <= 0) return;
  draw_sprite_part(sprite, part, picture.left + part.left, picture.top + part.top,
                   {.frame = frame});
}
