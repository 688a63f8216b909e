#include "encounters/marigold/show/magnifier.h"

#include "battle/battle.h"

namespace {

/// From the middle of the close-up to its top-left corner, in the room, however the view is turned.
Point toward_corner(double zoom) {
  return polar(100 * zoom, heading_between(screen_center, {}) - view().angle);
}

void slide_view_to(Point corner) {
  view().x = corner.x;
  view().y = corner.y;
}

}  // namespace

// The surface holds only the screen's top-left sixteenth, which is far cheaper to fill than a
// whole screen. For the capture, the view is slid until the soul stands in the middle of that.
void Magnifier::capture() {
  const Point home = view().corner();
  slide_view_to(home + soul().position() - toward_corner(full_zoom - 1) - view().center());
  isRedraw = true;
  surface.capture_screen();
  isRedraw = false;
  slide_view_to(home);
}

void Magnifier::draw() {
  surface_scale = surface_scale < 3.9 ? std::lerp(surface_scale, full_zoom, 0.25) : full_zoom;
  if (isRedraw) return;
  const Point corner = view().center() + toward_corner(surface_scale);
  surface.draw(corner.x, corner.y,
               {.scale_x = surface_scale * view().width / screen_width,
                .scale_y = surface_scale * view().height / screen_height,
                .angle = -view().angle,
                .alpha = 0.3});
}
