/*
 * Copies the screen at the end of each step and draws the copy back distorted. Taking the copy
 * runs on_draw again, and isRedraw makes that pass leave the glitch out, so it does not feed on
 * its own picture. The free functions are the distortions a glitch can choose from.
 */
#include "core/effects/screen_capture.h"

#include "core/palette.h"
#include "runtime/runtime.h"

namespace {

void draw_shifted(const Surface& screen, int range, double height, Color tint) {
  const int right = random_int(-range, range);
  const int down = random_int(-range, range);
  screen.draw_part({0, 0, screen_width, height}, view().x + right, view().y + down, {.tint = tint});
}

}  // namespace

void ScreenCapture::on_end_step() {
  isRedraw = true;
  surf.capture_screen();
  isRedraw = false;
}

void ScreenCapture::on_draw() {
  if (!isRedraw) {
    if (draw) draw_capture(surf);
  } else if (shares_lower_layers) {
    share_lower_layers();
  }
}

void draw_color_split(const Surface& screen, int range, double height) {
  // The division drops the remainder: a range of 5 moves the base copy by at most 1 pixel.
  draw_shifted(screen, range / 3, height, colors::white);
  const Blending additive(Blend::additive);
  for (Color tint : colors::split) {
    draw_shifted(screen, range, height, tint);
  }
}

Point random_tear() { return {random_real(-5, 5), random_real(-15, 15)}; }

void draw_torn_columns(const Surface& screen) {
  constexpr int width = 2;
  std::vector<Point> tears;
  for (int left = 0; left < screen_width; left += width) tears.push_back(random_tear());
  screen.draw_torn(tears, width, view().x, view().y);
}
