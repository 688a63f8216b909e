/*
 * Handles the keys that work in any room. Key events switch fullscreen, debug mode and the debug
 * shortcuts, while the step counts how long Esc is held and the overlay draws that count from the
 * game state.
 */
#include "art/core.h"
#include "core/controllers/controllers.h"
#include "core/core.h"

namespace {

constexpr int frames_to_quit = 45;

/// The genocide ending has to be sat through.
bool may_quit() { return current_room() != Room::ge_ending; }

}  // namespace

void check_keyboard::on_key_press(Key key) {
  if (key == Key::f4) window().fullscreen = !window().fullscreen;
  // Comes before the debug check below, since this key is what turns debug on. on_step clears the
  // flag again whenever debug_mode() is false.
  if (key == Key::f8 && debug_mode()) gs().debug = true;
  if (!gs().debug) return;
  switch (key) {
    case Key::w: window().frame_rate = 10; break;
    case Key::f: window().frame_rate = 120; break;
    case Key::k: mm_stop_all(); break;
    default: break;
  }
}

void check_keyboard::on_key_release(Key key) {
  const bool speed_key = key == Key::w || key == Key::f;
  // Normal speed returns once neither key is down; letting go of W while F is held changes
  // nothing. This stands before the debug check, so the speed is restored even if debug ended
  // during the hold.
  if (speed_key && !key_held(Key::w) && !key_held(Key::f)) window().frame_rate = frames_per_second;
  if (!gs().debug) return;
  switch (key) {
    case Key::y: gs().turn -= 1; break;
    case Key::t: gs().turn += 1; break;
    case Key::g:
      if (current_room() != Room::battle_test) go_to_next_room();
      break;
    case Key::b: go_to_room(Room::battle_test); break;
    default: break;
  }
}

void check_keyboard::on_step() {
  game_state& game = gs();
  if (!debug_mode()) game.debug = false;

  const bool quitting = key_held(Key::esc) && may_quit();
  game.quit_image_alpha = approach(game.quit_image_alpha, quitting ? 1 : 0, 0.2);
  // Letting go resets the count at once, while the picture takes up to five frames to fade.
  game.quit_time = quitting ? game.quit_time + 1 : 0;
  // A request to close the window obeys may_quit too, so neither way out works in the ending room.
  if (game.quit_time == frames_to_quit || (close_requested() && may_quit())) quit_game();
}

void check_keyboard::on_draw_overlay() {
  if (gs().quit_image_alpha <= 0) return;
  // One picture per 15 frames: counts 0 to 14 show frame 0, 15 to 29 frame 1, and 30 to 44 frame
  // 2, until 45 quits.
  draw_sprite(spr_quitting, 0, 0,
              {.frame = std::floor(gs().quit_time / 15.0), .alpha = gs().quit_image_alpha});
}

void debug_text::on_draw_overlay() {
  if (gs().debug) draw_text(data_font, "DEBUG", 550, 10, {.fill = colors::red});
}
