#pragma once

#include "audio/attacks.h"
#include "core/core.h"

/// One frame of a pogo stick's hopping along the bottom of the screen. It takes off at `leap`
/// pixels a frame.
inline void hop(Instance& hopper, double leap = 20) {
  if (hopper.y >= screen_height) {
    hopper.y = screen_height;
    hopper.set_vspeed(-leap);
    mm_play(snd_pogo);
  }
  hopper.set_vspeed(hopper.vspeed() + 1);
}
