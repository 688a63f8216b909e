// Turns 0 to 2: the overture and her first two tricks.
#include "audio/marigold.h"
#include "battle/buttons.h"
#include "core/effects.h"
#include "encounters/marigold/attacks/attacks.h"
#include "encounters/marigold/attacks/repertoire.h"

using namespace repertoire;

namespace {

constexpr int overture_columns = 14;
constexpr int parade_length = 14;

// The gap is drawn from rows 1 to 3, so the top and bottom rows are always filled and hugging an
// edge of the box is no way through.
void column_with_gap() {
  const int gap = choose({1, 2, 3});
  for (int row = 0; row < 5; ++row) {
    if (row != gap) create_coin(400, gs().top + 14 + 26 * row, 180, 6, 6, 255);
  }
}

// The first of the 35 stars flies at the FIGHT button, and the rest follow at steps of 360 / 35
// degrees.
void opening_firework() {
  const double at_fight = heading_between(screen_center, the<fight_button>().position());
  create_stormstar(320, 240, 270, 28, 14, 35, at_fight);
}

/// Shells march out from the middle and back: seven volleys from above, then seven from below.
void parade_volley(int volley) {
  const bool falling = volley < 7;
  const double y = falling ? 200 : 440;
  const double heading = falling ? 270 : 90;
  // Runs 0, 100, 200, 300, 300, 200, 100 over seven volleys. Volley 5 gives min(5, 2) = 2, so its
  // pair comes at x = 120 and 520. A spread of 0 would put both shells in one place, hence the
  // single shell with more stars.
  const int spread = 100 * std::min(volley % 7, 7 - volley % 7);
  if (spread == 0) return create_stormstar(320, y, heading, 24, 14, 21, any_angle());
  for (int side : {1, -1})
    create_stormstar(320 + side * spread, y, heading, 24, 14, 14, any_angle());
}

}  // namespace

/// The colour show ends this turn, when the music drops.
void marigold_attack::overture() {
  if (now()) {
    soul().move_to(arena_center);
    marigold().frame = obj_marigold_battle_head::laughing;
    start(late_slot, &marigold_attack::coin_rain, 320);
  }
  wait(40);
  for (int column = 0; column < overture_columns; ++column) {
    // Asked before each column: once the enemy's attack is over, no more coins are thrown and the
    // firework goes off at once, without the wink or black5.
    if (now() && !enemy_attacks()) return opening_firework();
    if (now()) column_with_gap();
    wait(40);
  }
  wait(20);
  if (now()) {
    marigold().frame = obj_marigold_battle_head::winking;
    mm_play(snd_new);
    create<black5>(320, 240);
  }
  wait(10);
  if (now()) opening_firework();
}

void marigold_attack::coin_rain() {
  if (attack_cnt >= overture_columns) return;
  // The overture's columns and this stream both move every 40 frames, so the parity flips from one
  // call to the next: cold coins down the two edges, then hot ones down the middle, at 41, 67 and
  // 93 px from the left.
  if (attack_cnt % 2 == 0) {
    create_cold_coin(gs().left + 13, gs().top - 28, 270, 6, 6, 100);
    create_cold_coin(gs().right - 13, gs().top - 28, 270, 6, 6, 100);
  } else {
    for (int i = 0; i < 3; ++i)
      create_hot_coin(gs().left + 41 + 26 * i, gs().top - 13, 270, 6, 6, 100);
  }
  again(40);
}

void marigold_attack::star_parade() {
  if (now()) {
    set_scene(square_box);
    for (double column : {150, 490}) create_gun_shot(column, 240, 3, 3, 30, 4);
    start(early_slot, &marigold_attack::swing_and_tumble, 10);
  }
  wait(15);
  for (int volley = 0; volley < parade_length; ++volley) {
    if (now()) {
      parade_volley(volley);
      // Red on volleys 0, 6 and 12, aqua on 3 and 9.
      if (volley % 6 == 0) turn_soul_red();
      if (volley % 6 == 3) turn_soul_aqua();
    }
    wait(17);
  }
}

void marigold_attack::swing_and_tumble() {
  if (now() && attack_cnt < parade_length) {
    // Measured from wide_box each time, not from where the box now is, so no drift adds up. The
    // box goes 160 px either way and takes about 151 frames for a full swing.
    pull_box(wide_box, {160 * std::sin(repeats() / 24.0), 0});
    again(1);
  }
  if (now()) {
    set_box(wide_box, 10);
    turn_soul_orange();
    for (int i = 0; i < 9; ++i) create_rainbow(80 * i, gs().bottom, 0, i + 10, -10);
  }
  wait(18);
  if (now()) {
    view().angle += 180;
    // Starting from 680 puts these columns at 600, 520 and so on, halfway between those of the
    // first row.
    for (int i = 0; i < 9; ++i) create_rainbow(680 - 80 * i, gs().top, 180, i + 10, -10);
  }
  wait(18);
  if (now()) {
    view().angle += 90;
    set_box(310, 330, gs().top, gs().bottom, 10);
    turn_soul_blue_down();
    soul().y = gs().bottom;
    create_rainbow(310, gs().bottom - 32, 270, 15, -10);
    end_turn(25);
  }
}

void marigold_attack::saw_in_half() {
  if (now()) {
    set_scene(wide_box);
    turn_soul_blue_down();
    for (double column : {50, 590}) create_gun_shot(column, 240, 2, 3, 10, 2);
    for (int i = 0; i < 9; ++i) create_rainbow(80 * i, 0, 180, i + 20, -10);
    for (int i = 0; i < 4; ++i) create_sword(190 + 50 * i, 268, 0, 1, 30 + 5 * i);
  }
  wait(50);
  if (now()) {
    for (int i = 0; i < 3; ++i) {
      const double column = 190 + 70 * i;
      // Each shell gains 1 px a frame in every frame of its run-up, so top speeds of 20, 30 and 40
      // make the three burst about ten frames apart, from left to right.
      create_stormstar(column, 150, 270, 20 + 10 * i, 20, 12, toward_hit_box({column, 150}));
    }
    create_gun_blaster(480, 345, 180, 10, 1);
  }
  wait(45);
  if (now()) {
    turn_soul_orange();
    view().angle += 135;
    create_sword(500, 255, 90, -1, 10);
    create_sword(140, 255, 270, 1, 10);
    create_rainbow(320, gs().bottom, 0, 10, -10);
    for (double column : {190, 450}) create_stormstar(column, 450, 90, 24, 14, 14, any_angle());
    end_turn(60);
  }
}
