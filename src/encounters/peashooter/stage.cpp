/*
 * Runs the music, firelight, covers and damage frame around the fight as instances that check the
 * battle's state on their own steps. When black2_objects is destroyed it sets gs().phase to 2
 * before it starts his turn, and that value silences the first track and reveals the firelight.
 */
#include "encounters/peashooter/stage.h"

#include "art/peashooter.h"
#include "audio/peashooter.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "encounters/peashooter/peashooter.h"

void peashooter_ge_battle_p1_player::on_create() { start_track(mus_peashooter_ge_battle_p1); }

void peashooter_ge_battle_p1_player::on_step() {
  if (gs().phase == 2) {
    mm_stop(mus_peashooter_ge_battle_p1);
  } else if (!sound_playing(mus_peashooter_ge_battle_p1)) {
    mm_play(mus_peashooter_ge_battle_p1);
  }
}

void peashooter_ge_battle_p2_player::on_create() { create<bottom_black_objects>(320, 240); }

void peashooter_ge_battle_p2_player::on_step() {
  if (!sound_playing(mus_peashooter_ge_battle_p2)) start_track(mus_peashooter_ge_battle_p2);
}

void black2_objects::on_create() { start({.alpha = 1, .fade = -0.05}); }

void black2_objects::on_destroy() {
  the<box>().alpha = 1;
  gs().phase = 2;
  gs().hp = gs().hp_max;
  show_hud();
  enemy_turn();
}

void obj_background::on_create() {
  sprite = spr_background;
  move_to({320, screen_height});
  depth = -10;
  scale_x = 100;
  angle = 180;
  visible = false;
}

void obj_background::on_step() {
  if (gs().phase == 2) {
    mm_stop(mus_peashooter_ge_battle_p1);
    visible = true;
  }
  // The height swings between 0.4 and 0.8, and one breath takes about 63 steps, 20 times pi.
  scale_y = 0.6 + 0.2 * std::sin(++timer / 10.0);
}

void obj_frame_damage::on_create() {
  sprite = spr_frame_damage;
  move_to({320, 410});
  depth = -1000000;
  visible = false;
}

void obj_frame_damage::on_step() { y = hud_ceiling() + 20; }

void black11::on_create() { depth = Cover{}.depth; }

// Under the giant pea it thickens by itself, and the music sinks beneath it.
void black11::on_step() {
  if (gs().turn != all_hands_turn) return;
  // From 0 the veil needs 60 steps to reach 0.6, and the music loses 0.3 of its gain meanwhile, 60
  // times 0.005.
  light += 0.01;
  mm_set_volume(mus_peashooter_ge_battle_p2, sound_gain(mus_peashooter_ge_battle_p2) - 0.005);
  if (at_least(light, 0.6)) destroy();
}

void black11::on_draw() { cover_view(colors::white, light); }
