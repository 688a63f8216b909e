/*
 * Keeps the soul invincible while static and its sound run at the view's centre, from creation
 * until the alarm or any other removal.
 */
#include "core/effects/noise.h"

#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"

void obj_noise::on_create() {
  sprite = spr_noise;
  frame_speed = 0.5;
  set_scale(7);
  mm_play(snd_noise);
  gs().invincible = true;
}

void obj_noise::on_destroy() {
  mm_stop(snd_noise);
  gs().invincible = false;
}

void create_noise(int frames) {
  auto& noise = create<obj_noise>(view().x + 320, view().y + 240);
  noise.depth = -9999;
  noise.alarm[obj_noise::end] = frames;
}
