/*
 * Gives Plantern his walking figure and his portrait, for his talks to build on.
 */
#include "world/plantern.h"

#include "art/flower_pot.h"
#include "audio/sounds.h"
#include "core/core.h"

void obj_plantern_overworld::on_create() {
  sprite = spr_plantern_overworld;
  solid = true;
}

void obj_plantern_overworld::set_off(Facing facing, Point direction) {
  move_direction = facing;
  set_velocity(direction * pace);
}

void obj_plantern_dialog::on_create() {
  Talker::on_create();
  say_snd = snd_plantern_say;
}

void obj_plantern_dialog::on_draw() {
  draw_sprite(spr_plantern_battle_light, x, y);
  // Only the bracket follows the frame; 49 is half its width, which centers it on x.
  draw_sprite_part(spr_plantern_battle_bracket, {0, 0, 98, 78}, x - 49, y - 53, {.frame = frame});
}

void obj_plantern_dialog::advance_plot() {
  ++gs().plot;
  next_entry();
}
