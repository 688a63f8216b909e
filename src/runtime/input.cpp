/*
 * Collects key, touch and close events in a coming frame, which becomes the current one when a
 * frame begins; queries read the current one alone. Physical key state is kept apart, so that
 * simulated and real presses can overlap.
 */
#include "runtime/input.h"

#include "runtime/engine.h"

namespace {

std::size_t bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

bool key_held(Key key) { return engine().input.now().held[bit(key)]; }
bool key_pressed(Key key) { return engine().input.now().pressed[bit(key)]; }
bool key_released(Key key) { return engine().input.now().released[bit(key)]; }
void simulate_press(Key key) { engine().input.simulate(key, true); }
void simulate_release(Key key) { engine().input.simulate(key, false); }
const Touch& touch_point(int index) { return engine().input.now().touches.at(index); }
bool close_requested() { return engine().input.now().close; }

void Input::set_key(Key key, bool down) {
  // A repeated report of the same state adds no second press.
  if (physical_[bit(key)] == down) return;
  physical_[bit(key)] = down;
  simulate(key, down);
}

void Input::simulate(Key key, bool down) {
  if (down) {
    coming_.held[bit(key)] = coming_.pressed[bit(key)] = true;
  } else if (!physical_[bit(key)]) {
    let_go(bit(key));
  }
}

void Input::let_go(std::size_t key) {
  // Only a key that was held counts as released.
  if (coming_.held[key]) coming_.released[key] = true;
  coming_.held[key] = false;
}

void Input::set_touch(int index, Point at) {
  Touch& touch = coming_.touches.at(index);
  // The old `began` is kept, so a touch that starts, lifts or moves before the next frame still
  // shows as new.
  touch = {.down = true, .began = touch.began || !touch.down, .at = at};
}

void Input::lift_touch(int index) { coming_.touches.at(index).down = false; }

void Input::release_everything() {
  physical_.reset();
  // Goes past the physical check, so simulated holds end too.
  for (std::size_t key = 0; key < key_count; ++key) let_go(key);
  for (Touch& touch : coming_.touches) touch.down = false;
}

void Input::begin_frame() {
  now_ = coming_;
  // A key pressed and let go between two frames is no longer held in the coming state; this shows
  // it held for one frame, beside its press and release.
  now_.held |= now_.pressed;
  for (Touch& touch : now_.touches) touch.down |= touch.began;

  // Only the one-time marks are cleared; held keys and touches carry over.
  coming_.pressed.reset();
  coming_.released.reset();
  for (Touch& touch : coming_.touches) touch.began = false;
  coming_.close = false;
}
