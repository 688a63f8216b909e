#include <array>

#include "art/core.h"
#include "core/controllers/controllers.h"
#include "core/core.h"

namespace {

constexpr std::array pad_keys = {Key::z, Key::x, Key::c, Key::right, Key::up, Key::left, Key::down};
constexpr Point d_pad{140, 360};
constexpr double d_pad_edge = 400;

bool on_d_pad(Point place) { return place.x < d_pad_edge; }

/// Each arrow covers 135 degrees, so a diagonal presses two.
bool points_toward(Point place, double arrow) {
  const double off = std::remainder(heading_between(d_pad, place) - arrow, 360);
  return on_d_pad(place) && at_most(std::abs(off), 67.5);
}

bool presses(Point place, Key key) {
  switch (key) {
    case Key::z: return place.x >= 560;
    case Key::x: return place.x >= 480 && place.x < 560;
    case Key::c: return place.x >= d_pad_edge && place.x < 480;
    case Key::right: return points_toward(place, 0);
    case Key::up: return points_toward(place, 90);
    case Key::left: return points_toward(place, 180);
    case Key::down: return points_toward(place, 270);
    default: return false;
  }
}

/// Only the first finger on the d-pad steers.
std::vector<Touch> touches_that_count() {
  std::vector<Touch> touches;
  bool steering = false;
  for (int i = 0; i < touch_count; ++i) {
    const Touch& touch = touch_point(i);
    if (!touch.down || (steering && on_d_pad(touch.at))) continue;
    steering |= on_d_pad(touch.at);
    touches.push_back(touch);
  }
  return touches;
}

}  // namespace

// The overlay remembers nothing, so no restart or rewind can leave a key stuck. It can afford to:
// a simulated release never lifts a key that is really held.
void mobilekey_control::on_step() {
  if (key_pressed(Key::m)) gs().mobile = !gs().mobile;
  const std::vector<Touch> touches = gs().mobile ? touches_that_count() : std::vector<Touch>();

  for (Key key : pad_keys) {
    bool touched = false;
    bool tapped = false;
    for (const Touch& touch : touches) {
      if (!presses(touch.at, key)) continue;
      touched = true;
      tapped |= touch.began;
    }
    // A new tap is a new press, even under another finger.
    if (key_held(key) && (tapped || !touched)) simulate_release(key);
    if (tapped || (touched && !key_held(key))) simulate_press(key);
  }
}

void mobilekey_control::on_draw_overlay() {
  if (!gs().mobile) return;
  draw_sprite(spr_mobile, d_pad.x, d_pad.y, {.scale_x = 2.5, .scale_y = 2.5, .alpha = 0.5});
  draw_sprite(spr_mobile_ordz, 596, 430, {.scale_x = 0.6, .scale_y = 0.6, .alpha = 0.5});
  draw_sprite(spr_mobile_ordx, 516, 430, {.scale_x = 0.6, .scale_y = 0.6, .alpha = 0.5});
  draw_sprite(spr_mobile_ordc, 435, 465, {.scale_x = 0.65, .scale_y = 0.5, .alpha = 0.5});
}
