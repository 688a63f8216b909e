/*
 * Runs the slot machine as a loop of two alarms: spin whirls the reels for ten steps and then
 * brings them to rest, and pay gives out the prize before the next whirl overwrites the reels.
 * Vanishing clears both alarms and so breaks the loop.
 */
#include "encounters/peashooter/imitate/slot_machine.h"

#include "art/peashooter.h"
#include "battle/battle.h"
#include "encounters/peashooter/imitate/prizes.h"

namespace {

constexpr ParticleType big_puff = [] {
  ParticleType type = puff_type;
  type.size = {1, 1.7};
  type.speed = {7, 8};
  return type;
}();

double height_over_box() { return anchor_height() - 39; }

}  // namespace

void obj_i_slot_machine::on_create() {
  sprite = spr_i_slot_machine;
  depth = depths::cast;
  y = height_over_box();
  appear();
  puff(position(), big_puff);
  alarm[spin] = 30;
}

void obj_i_slot_machine::on_step() { y = height_over_box(); }

void obj_i_slot_machine::on_alarm(int which) {
  switch (which) {
    case spin: return change_cnt > 0 ? whirl() : come_to_rest();
    case pay: return pay_out();
    default: return Imitation::on_alarm(which);
  }
}

void obj_i_slot_machine::whirl() {
  frame = lever_pulled;
  mm_play(snd_black);
  for (Symbol& reel : reels) reel = choose({coin, candy, rainbow});
  angle = random_int(-3, 3);
  --change_cnt;
  alarm[spin] = 1;
}

// The last reel is rigged to make at least a pair.
void obj_i_slot_machine::come_to_rest() {
  frame = at_rest;
  angle = 0;
  change_cnt = spin_frames;
  reels[0] = choose({coin, candy, rainbow});
  reels[1] = choose({coin, candy, rainbow});
  // With even choices the first two reels match one time in three, and the third then joins them
  // one time in three, so a trio comes once in nine spins.
  reels[2] = reels[0] == reels[1] ? choose({coin, candy, rainbow}) : choose({reels[0], reels[1]});
  alarm[pay] = 6;
  alarm[spin] = 15;
}

void obj_i_slot_machine::pay_out() const {
  // Where the first two differ, the third equals one of them and so names the pair.
  const Symbol won = reels[0] == reels[1] ? reels[0] : reels[2];
  const int trio = std::ranges::count(reels, won) == 3;
  // A pair gives one prize, at i = 0; a trio gives three, with candies at -15, 0 and 15 degrees.
  for (int i = -trio; i <= trio; ++i) {
    switch (won) {
      case coin: drop_coin(); break;
      case candy: throw_candy(position(), 15 * i); break;
      case rainbow: raise_rainbow(); break;
    }
  }
}

void obj_i_slot_machine::on_vanish() {
  puff(middle(), big_puff);
  alarm[spin] = alarm[pay] = 0;
  withdraw_prizes();
}

void obj_i_slot_machine::draw_copy() const {
  Glitch machine = glitch();
  machine.warped = true;
  for (int reel = 0; reel < 3; ++reel) {
    // The sprite's frames must follow the order of Symbol, three to a reel: a rainbow on the
    // middle reel is 3 * 1 + 2 = 5.
    machine.layers.push_back({spr_i_slot_machine_reel, 3.0 * reel + static_cast<int>(reels[reel])});
  }
  machine.draw();
}
