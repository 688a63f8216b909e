/*
 * Lays one colour over the view and changes its alpha by a fixed amount in every step.
 */
#include "core/effects/screen_cover.h"

#include "runtime/draw.h"
#include "runtime/room.h"

void cover_view(Color color, double alpha) {
  const Point center = view().center();
  // The longer side is used in all four directions, so a turned view's corners stay covered: 640
  // by 480 reaches 640, its corners only 400.
  const double reach = std::max(view().width, view().height);
  fill_rect({center.x - reach, center.y - reach, center.x + reach, center.y + reach}, color,
            std::clamp(alpha, 0.0, 1.0));
}

void ScreenCover::start(const Cover& cover) {
  tint = cover.color;
  alpha = cover.alpha;
  fade = cover.fade;
  depth = cover.depth;
}

void ScreenCover::on_step() {
  alpha += fade;
  if (fade < 0 && at_most(alpha, 0)) destroy();
}

void black3::on_create() { start({.fade = 0.02}); }

void black5::on_create() { start({.color = colors::white, .alpha = 1, .fade = -0.1}); }

void black6::on_create() { start({.fade = 0.01}); }
