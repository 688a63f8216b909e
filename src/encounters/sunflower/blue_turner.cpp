/*
 * Counts move_cnt down from 20 by twos, once every two frames, then turns the soul blue and
 * resumes the script at planted.
 */
#include "encounters/sunflower/blue_turner.h"

#include "audio/battle.h"
#include "audio/sunflower.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/sunflower/script.h"
#include "encounters/sunflower/sunflower.h"

using enum obj_sunflower_battle_head::Face;

void obj_blue_turner::on_create() {
  sunflower().frame = straining;
  alarm[0] = 2;
}

void obj_blue_turner::on_alarm(int) {
  if (move_cnt == 0) return finish();
  const int direction = move_cnt % 4 == 0 ? -1 : 1;
  // The moves run 0, +2, -4, +6 and on to +18; they do not cancel out, so finish() has to put the
  // view back to 0.
  view().x += direction * (20 - move_cnt);
  move_cnt -= 2;
  mm_set_volume(mus_sunflower_theme, move_cnt / 20.0);
  alarm[0] = 2;
}

void obj_blue_turner::on_step() { sunflower().frame = move_cnt > 0 ? straining : proud; }

void obj_blue_turner::finish() {
  mm_stop(mus_sunflower_theme);
  create<black5>(320, 240);
  mm_play(snd_change);
  turn_soul_blue_down();
  view().x = 0;
  dialog_resume_at(planted, 90);
  destroy();
}
