/*
 * Keeps the spear on the soul, swings it to the side last asked for, and destroys the blockable
 * bullets it meets. face sets a target, and the swing alarm closes in on it frame by frame.
 */
#include "battle/spear.h"

#include "art/battle.h"
#include "audio/battle.h"
#include "battle/bullet.h"
#include "battle/soul.h"
#include "core/core.h"

void obj_spear::on_create() {
  sprite = spr_spear;
  depth = depths::hud;
}

void obj_spear::face(double facing) {
  if (facing == wrap_degrees(target_)) return;
  angle = wrap_degrees(target_);
  // From 0 to 270 the gap exceeds 180, so the target becomes -90. The angle then runs -75, -87.5,
  // and lands within 10 degrees, wrapped back to 270.
  target_ = std::abs(facing - angle) > 180 ? facing - 360 * sign(facing - angle) : facing;
  alarm[swing] = 1;
}

void obj_spear::on_alarm(int which) {
  if (which == end_flash) {
    frame = plain;
  } else if (std::abs(target_ - angle) > 10) {
    angle += (target_ - angle) / 1.2;
    alarm[swing] = 1;
  } else {
    angle = target_ = wrap_degrees(target_);
  }
}

void obj_spear::on_step() { move_to(soul().position()); }

void obj_spear::on_collide() {
  for (Bullet& bullet : touching<Bullet>(*this)) {
    if (!bullet.blockable) continue;
    bullet.destroy();
    mm_play(snd_change);
    frame = flashing;
    // Another hit during the flash starts the three frames afresh.
    alarm[end_flash] = 3;
  }
}
