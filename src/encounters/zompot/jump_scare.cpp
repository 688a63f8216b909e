/*
 * Draws a face at nine times its size over the death, as copies in several colours that jitter
 * ever closer together, until an alarm quits the game.
 */
#include "encounters/zompot/jump_scare.h"

#include "art/flower_pot.h"
#include "audio/world.h"
#include "core/core.h"

namespace {

constexpr int jump_scare_face = 10;  // the last frame, after the faces of the first battle

class obj_flower_pot_jumpscare : public Kind<obj_flower_pot_jumpscare> {
  void on_create() override {
    sprite = spr_flower_pot_battle;
    frame = jump_scare_face;
    set_scale(9);
    depth = -1;
    mm_play(snd_voduza_kill);
  }

  void on_draw() override {
    draw_astray(range / 3, colors::white);
    const Blending additive(Blend::additive);
    for (Color color : colors::split) draw_astray(range, color);
    // The reach falls from 50 by 5 a draw, so from the eleventh draw on the copies lie exactly on
    // one another until the alarm, set to 25, goes off.
    range = std::max(range - 5, 0);
  }

  void draw_astray(int reach, Color color) {
    x = 320 + random_int(-reach, reach);
    y = 474 + random_int(-reach, reach);
    tint = color;
    draw_self();
  }

  int range = 50;
};

}  // namespace

void zompot_nightmare::on_create() { window().caption = "IT'S ME, YOUR FIRST NIGHTMARE"; }

void zompot_nightmare::take_over(soul_break_objects&) {
  create<obj_flower_pot_jumpscare>();
  alarm[0] = 25;
}

void zompot_nightmare::on_alarm(int) { quit_game(); }
