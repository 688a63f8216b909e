/*
 * Plays attack sequences by running each one again from the top whenever its alarm fires. run_step
 * opens a Pass for the slot; wait moves the cursor and, in the due step, arms the alarm for the
 * next one. The tally is compared at each wait and at the return, so that work outside the due
 * step throws.
 */
#include "attacks/enemy_attack.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "core/box.h"
#include "core/core.h"

namespace {

std::string what_was_done(const Tally& before, const Tally& after) {
  if (after.created != before.created) return "created an instance";
  if (after.destroyed != before.destroyed) return "destroyed an instance";
  if (after.draws != before.draws) return "drew a random number";
  return "played a sound";
}

}  // namespace

// Step and repeats start again at 0. A step that reloads its own slot also ends its pass, or its
// next wait would overwrite the new sequence's alarm and step.
void enemy_attack::load(int slot, Sequence sequence, Lasting lasting) {
  tracks_.at(slot) = {.sequence = sequence, .lasting = lasting};
  if (slot == pass_.slot) pass_.over = true;
}

void enemy_attack::play_main(Sequence turn, int slot, Lasting lasting) {
  main_slot_ = slot;
  attack_cnt = 0;
  start(slot, turn, 0, lasting);
  run_step(slot);
}

bool enemy_attack::run_step(int slot) {
  const Track track = tracks_[slot];
  // A step may call play, which runs another pass inside this one, so the outer pass is put back
  // afterwards, also on a throw.
  const Pass outer =
      std::exchange(pass_, {.slot = slot, .due = track.step, .over = false, .seen = tally()});
  try {
    if (track.sequence) (this->*track.sequence)();
    check_stretch();
  } catch (...) {
    pass_ = outer;
    throw;
  }
  return std::exchange(pass_, outer).counts;
}

void enemy_attack::check_stretch() {
  const Tally& done = tally();
  if (pass_.cursor != pass_.due && done != pass_.seen) {
    throw std::logic_error(fmt::format(
        "{}: the sequence on alarm {} {} in step {} while step {} was due. Put what a step does "
        "inside `if (now())`.",
        kind().name, pass_.slot, what_was_done(pass_.seen, done), pass_.cursor, pass_.due));
  }
  pass_.seen = done;
}

void enemy_attack::wait(double frames) {
  check_stretch();
  // In step 0, wait(60) stores step 1 and sets the alarm to 60. The cursor then goes to 1 while
  // due stays 0, so now() is false for the rest of the run.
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
  // Keeps a later wait in this run from advancing the step.
  pass_.over = true;
}

void enemy_attack::on_alarm(int which) {
  if (which == turn_over) {
    view().angle = 0;
    the<box_background>().color = colors::black;
    my_turn();
  } else if (tracks_[which].lasting == Lasting::with_turn && !under_fire()) {
    // The turn is over, and so is what it started.
  } else if (run_step(which) && which == main_slot_) {
    ++attack_cnt;
  }
}

// Wherever a scheduler stands, blinking gives no shelter: every frame of contact hurts.
void enemy_attack::on_step() { gs().invincible = false; }
