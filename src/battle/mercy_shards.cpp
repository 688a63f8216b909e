/*
 * Replaces the MERCY button with eleven pieces that start from its position, each with a random
 * speed and spin, and then move by themselves.
 */
#include "battle/mercy_shards.h"

#include "art/fume.h"
#include "audio/battle.h"
#include "battle/arena.h"
#include "battle/buttons.h"
#include "core/core.h"
#include "core/effects.h"

namespace {

constexpr int shard_count = 11;

/// Its frame says which piece of the button it is.
class obj_mercy_button_broken : public Kind<obj_mercy_button_broken> {
  void on_create() override {
    sprite = by_language(spr_mercy_button_broken, spr_mercy_button_broken_zh);
    depth = depths::buttons;
    set_vspeed(random_int(-20, 0));
    set_hspeed(random_int(-15, 15));
    rotate_angle = random_int(-5, 5);
  }

  void on_step() override {
    // Gravity: a piece thrown up at 20 slows for twenty steps, then falls faster and faster.
    set_vspeed(vspeed() + 1);
    angle += rotate_angle;
  }

  int rotate_angle = 0;
};

}  // namespace

void shatter_mercy_button() {
  mm_play(snd_boom);
  create<obj_shaker>();
  auto& button = the<mercy_button>();
  for (int piece = 0; piece < shard_count; ++piece) {
    create<obj_mercy_button_broken>(button.position()).frame = piece;
  }
  // Comes last, because the loop still reads the button's position.
  button.destroy();
}
