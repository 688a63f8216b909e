#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "runtime/geometry.h"

// clang-format off
enum class Key {
  z, x, c, m, enter, shift, ctrl, esc, up, down, left, right, f4,
  f8, w, f, v, r, k, e, d, y, t, u, g, b,
};
// clang-format on
inline constexpr std::size_t key_count = static_cast<std::size_t>(Key::b) + 1;

struct Touch {
  bool down = false;
  bool began = false;  // in this frame
  Point at;            // on the screen
};
inline constexpr int touch_count = 4;

bool key_held(Key key);
bool key_pressed(Key key);   // in this frame
bool key_released(Key key);  // in this frame

/// A simulated press shows in the next frame, like a real one, and holds until it is released by
/// either means. A simulated release never lifts a key that is really held.
void simulate_press(Key key);
void simulate_release(Key key);

const Touch& touch_point(int index);

/// Whether the window's close button was used since the last frame.
bool close_requested();

/// Gathers what happens between frames and holds it steady for the length of a frame, so that a
/// tap shorter than a frame still counts.
class Input {
 public:
  struct Frame {
    std::bitset<key_count> held, pressed, released;
    std::array<Touch, touch_count> touches;
    bool close = false;
  };

  void set_key(Key key, bool down);
  void simulate(Key key, bool down);
  void set_touch(int index, Point at);
  void lift_touch(int index);
  void request_close() { coming_.close = true; }
  void release_everything();

  void begin_frame();
  const Frame& now() const { return now_; }

 private:
  void let_go(std::size_t key);

  std::bitset<key_count> physical_;
  Frame coming_;
  Frame now_;
};
