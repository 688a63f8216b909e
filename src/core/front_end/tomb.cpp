/*
 * Animates the tombstone: either alarm sets its frames moving, burst adds the sound, shake and
 * flash, and on_step fades it in and holds it from frame 7 on.
 */
#include "core/front_end/tomb.h"

#include "art/core.h"
#include "audio/core.h"
#include "core/audio.h"
#include "core/effects.h"

namespace {

constexpr double open_frame = 7;

}  // namespace

void obj_tomb::on_create() {
  sprite = spr_tomb;
  depth = -5;
}

void obj_tomb::appear_and_burst() {
  alpha = 0;
  alarm[burst] = 20;
}

void obj_tomb::on_alarm(int which) {
  frame_speed = 0.5;
  if (which != burst) return;
  mm_play(snd_sword);
  create<obj_shaker>();
  create<black5>();
}

void obj_tomb::on_step() {
  alpha = approach(alpha, 1, 0.1);
  if (at_least(frame, open_frame)) frame_speed = 0;
}
