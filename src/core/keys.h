// What the keys mean.
#pragma once

#include "core/game_state.h"
#include "runtime/input.h"

inline bool confirm_pressed() { return key_pressed(Key::z) || key_pressed(Key::enter); }
inline bool confirm_held() { return key_held(Key::z) || key_held(Key::enter); }

inline bool cancel_pressed() { return key_pressed(Key::x) || key_pressed(Key::shift); }
inline bool cancel_held() { return key_held(Key::x) || key_held(Key::shift); }

inline bool menu_pressed() { return key_pressed(Key::c) || key_pressed(Key::ctrl); }

// A debug key is answered by whatever it acts on, in that kind's own step.
inline bool debug_key_pressed(Key key) { return gs().debug && key_pressed(key); }
inline bool debug_key_released(Key key) { return gs().debug && key_released(key); }
