#include "encounters/zompot/effects.h"

#include <utility>

#include "audio/zompot.h"
#include "core/core.h"
#include "core/typewriter.h"
#include "encounters/zompot/layers.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/turns.h"

Color random_color() {
  const auto channel = [] { return static_cast<std::uint8_t>(random_int(0, 255)); };
  return {channel(), channel(), channel()};
}

void red_mask::on_create() {
  depth = layers::red_warning;
  alpha = 0;
}

void red_mask::on_step() {
  if (!warning) return;
  alpha = std::sin(timer);
  timer += 0.15;
}

void obj_warning_mask::on_create() { depth = layers::flash; }

void obj_warning_mask::on_draw() {
  if (!pine().flashing()) return destroy();
  if (pine().lit()) cover_view(pine().tint, 0.3);
}

LastingGlitch::LastingGlitch() { depth = layers::glitch; }

bool LastingGlitch::covered() const {
  for (const LastingGlitch& other : each<LastingGlitch>()) {
    if (other.id() > id()) return true;
  }
  return false;
}

// Two glitches that captured each other would feed on their own output until nothing of the scene
// was left, and a capture of a turned view would be turned once more when it is drawn. So this
// one is taken upright, with no glitch in it.
void LastingGlitch::on_end_step() {
  if (covered()) return;
  const double view_angle = std::exchange(view().angle, 0);
  shares_lower_layers = view_angle == 0;
  for (ScreenCapture& glitch : each<ScreenCapture>()) glitch.draw = false;
  ScreenCapture::on_end_step();
  for (ScreenCapture& glitch : each<ScreenCapture>()) glitch.draw = true;
  view().angle = view_angle;
}

void LastingGlitch::draw_capture(const Surface& screen) {
  if (covered()) return;
  distort(screen);
  fill_rect({gs().left, gs().top, gs().right, gs().bottom}, colors::black, 0.6);
}

void obj_omg_surf_p2::on_step() {
  const bool calming = sound_position(mus_omg_flower_pot_battle_p2) >= 66.33;
  state = approach(state, calming ? 0 : 20, 0.2);
}

void obj_omg_surf_p2::distort(const Surface& screen) {
  constexpr int width = 2;
  constexpr int height = 80;
  const auto stray = [this] {
    return Point{random_real(-state, state), random_real(-state, state)};
  };
  // Turn 9's glitch rests under this one, so its tearing is carried on here.
  const bool torn = exists<obj_omg_surf>();
  std::vector<Sliver> splinters;
  for (int left = 0; left < screen_width; left += width) {
    const Point tear = torn ? random_tear() : Point{};
    for (int top = 0; top < screen_height; top += height) {
      const Rect cell = rect_at(left, top, width, height);
      splinters.push_back({cell, tear + stray()});
      splinters.push_back({cell, tear + stray(), random_color()});
    }
  }
  screen.draw_slivers(splinters, view().x, view().y);
}

void obj_omg_view_rotater::on_step() {
  view().angle = 60 * std::sin(timer);
  timer += 0.05;
  if (sound_playing(mus_omg_flower_pot_battle_p2) || std::abs(view().angle) >= 5) return;
  view().angle = 0;
  destroy();
}

void shade_words(Rect words, double alpha) {
  fill_rounded_rect({words.left - 10, words.top - 4, words.right + 10, words.bottom + 4}, 8,
                    colors::black, 0.9 * alpha);
}

// The purple soul's box runs through the checkpoint's line, so its frame is shaded too. The
// finale's lines only brush their boxes, which stay whole.
void text_shade::on_step() {
  depth = gs().turn < last_turn ? layers::over_frame : layers::under_frame;
}

void text_shade::on_draw() {
  constexpr Rect hud_line{30, 400, 470, 422};
  if (gs().bottom < hud_line.top) shade_words(hud_line);

  constexpr double star = 40;
  for (const menu_text& text : each<menu_text>()) {
    const Rect words = measure_text(box_font(), without_pauses(gs().menu_text_string));
    shade_words(rect_at(text.x - star, text.y, star + words.width(), words.height()));
  }
}
