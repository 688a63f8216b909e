#pragma once

#include "audio/core.h"
#include "core/core.h"

/// Moves a menu's cursor by two keys, round a ring of `count` places.
inline void move_cursor(int& cursor, int count, Key back = Key::up, Key forth = Key::down,
                        int stride = 1) {
  for (Key key : {back, forth}) {
    if (!key_pressed(key)) continue;
    cursor = (cursor + count + (key == forth ? stride : -stride)) % count;
    mm_play(snd_select);
  }
}
