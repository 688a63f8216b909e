#include "attacks/enemy_attack.h"

#include <utility>

#include "core/box.h"
#include "core/core.h"

void enemy_attack::load(int slot, Sequence sequence) {
  tracks_.at(slot) = {sequence};
  if (slot == pass_.slot) pass_.over = true;
}

void enemy_attack::play_main(Sequence turn, int slot) {
  main_slot_ = slot;
  attack_cnt = 0;
  start(slot, turn, 0);
  run_step(slot);
}

bool enemy_attack::run_step(int slot) {
  const Track track = tracks_[slot];
  const Pass outer = std::exchange(pass_, {.slot = slot, .due = track.step, .over = false});
  if (track.sequence) (this->*track.sequence)();
  return std::exchange(pass_, outer).counts;
}

void enemy_attack::wait(double frames) {
  if (now()) {
    Track& track = tracks_[pass_.slot];
    ++track.step;
    track.repeats = 0;
    alarm[pass_.slot] = frames;
  }
  ++pass_.cursor;
}

void enemy_attack::beat(double frames) {
  if (now()) pass_.counts = false;
  wait(frames);
}

void enemy_attack::again(double frames) {
  if (!now()) return;
  ++tracks_[pass_.slot].repeats;
  alarm[pass_.slot] = frames;
  pass_.over = true;
}

void enemy_attack::on_alarm(int which) {
  if (which == turn_over) {
    view().angle = 0;
    the<box_background>().color = colors::black;
    my_turn();
  } else if (run_step(which) && which == main_slot_) {
    ++attack_cnt;
  }
}

// Wherever a scheduler stands, blinking gives no shelter: every frame of contact hurts.
void enemy_attack::on_step() { gs().invincible = false; }
