/*
 * Three short effects that run by themselves once created.
 */
#include "battle/small_effects.h"

#include "art/battle.h"
#include "audio/battle.h"
#include "core/core.h"

void black_start_battle::on_create() { depth = -1e12; }

void black_start_battle::on_draw() {
  // Filled before the fade, so the first draw has the full alpha.
  fill_rect(whole_screen, colors::black, alpha);
  fade_by(0.1);
}

void obj_cloud::on_create() {
  sprite = spr_cloud;
  set_scale(0.5);
  mm_play(snd_plant);
}

void obj_cloud::on_step() {
  set_scale(scale_x + 0.1);
  angle += 5;
  fade_by(0.1);
}

void attack_white::on_create() {
  sprite = spr_attack_white;
  frame_speed = 0.5;
}

void attack_white::on_step() {
  // At half a frame per step, this comes after about ten steps.
  if (at_least(frame, 5)) destroy();
}
