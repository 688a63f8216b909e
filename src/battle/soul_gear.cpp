/*
 * Runs the objects that accompany the soul's modes. The shot flies until it leaves the screen, the
 * rails are drawn from whatever gs().purple_lines holds that frame, and the two ghosts fade by 0.1
 * a step.
 */
#include "battle/soul_gear.h"

#include "art/battle.h"
#include "art/core.h"
#include "battle/soul.h"
#include "core/core.h"

void obj_bullet::on_create() {
  sprite = spr_bullet;
  depth = depths::soul + 1;
  set_motion(90, 20);
}

void obj_bullet::on_step() {
  // Turning the sprite steers the shot: angle 0 gives heading 90, straight up, and angle 90 gives
  // 180, to the left.
  set_heading(angle + 90);
  if (off_screen(position())) destroy();
}

void obj_purple_line::on_create() { depth = depths::inside_box; }

void obj_purple_line::on_draw() {
  for (double rail : gs().purple_lines) {
    draw_line({gs().left + 10, rail}, {gs().right - 10, rail}, 1, colors::soul_purple);
  }
}

void soul_change_effect::on_create() {
  sprite = spr_soul;
  frame = soul().frame;
  depth = depths::soul + 1;
}

void soul_change_effect::on_step() {
  // Copied again each step, so the ghost keeps up with a soul that changes after the ghost was
  // made.
  frame = soul().frame;
  angle = soul().angle;
  set_scale(scale_x + 0.75);
  fade_by(0.1);
}

void soul_orange_effect::on_create() {
  sprite = spr_soul;
  frame = obj_soul::orange;
  depth = depths::inside_box;
}

void soul_orange_effect::on_step() { fade_by(0.1); }
