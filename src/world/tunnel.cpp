/*
 * Draws the captured screen as four walls made of one-row strips, which widen from the centre
 * outwards.
 */
#include "world/tunnel.h"

#include "core/effects/screen_cover.h"
#include "runtime/room.h"

void obj_3d_view::draw_capture(const Surface& screen) {
  constexpr int rings = screen_width / 2;
  cover_view(colors::black);
  for (int ring = 0; ring <= rings; ++ring) {
    // Rows wrap round: with a height of 480, an add of 470 and ring 20 give row 10.
    const int row = ring + add > screen_height ? ring + add - screen_height : ring + add;
    const auto draw_side = [&](int x, int y, double angle) {
      screen.draw_part(rect_at(0, row, screen_width, 1), view().x + x, view().y + y,
                       {.scale_x = 1.0 * ring / rings, .angle = angle});
    };
    draw_side(321 - ring, 240 + ring, 0);
    draw_side(319 + ring, 240 - ring, 180);
    draw_side(320 + ring, 239 + ring, 90);
    draw_side(320 - ring, 241 - ring, 270);
  }
  add = (add + 6) % screen_height;
}
