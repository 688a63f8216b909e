/*
 * Reads and sets the keys of `keyboard` together, as one set.
 */
#include "lookahead/keys.h"

#include "runtime/engine.h"

Keys held_keys() {
  Keys held;
  for (const auto& [key, name] : keyboard) {
    if (key_held(key)) held = held | Keys{key};
  }
  return held;
}

void hold(Keys keys) {
  // Keys that are not in the set are let go, not left as they were.
  for (const auto& [key, name] : keyboard) engine().input.set_key(key, keys.has(key));
}
