/*
 * Drives the real game by planning and playing in turn: a plan is asked for, its near half is
 * played frame by frame, and the rest goes back to the search as a start for the next.
 */
#include "lookahead/player.h"

#include "lookahead/situation.h"

namespace {

constexpr long patience = 30 * 60 * frames_per_second;

}  // namespace

void Player::wait(int frames) { play({{}, std::max(frames, beat_)}); }

void Player::press(Key key, int times) {
  while (times-- > 0) {
    // The key is let go after each press, so that the next one counts as fresh.
    play({{key}, beat_});
    wait(beat_);
  }
}

void Player::play_until(const Goal& goal, const Tactics& tactics) {
  // Counted from this call, so each goal gets its own half hour.
  const long give_up = engine().frames_run() + patience;
  for (Plan plan; !goal();) {
    if (engine().frames_run() > give_up) throw std::runtime_error("half an hour led nowhere");
    plan = search_.plan(tactics, plan);
    // The far half of a plan was chosen without a look at what follows it.
    for (auto beats = (plan.size() + 1) / 2; beats > 0 && !goal(); --beats) {
      if (!nearly(play(plan.front()), plan.front().hp_lost)) {
        throw std::runtime_error("the same keys played differently: a snapshot misses something");
      }
      plan.pop_front();
    }
  }
}

double Player::play(Move move) {
  hold(move.keys);
  double lost = 0;
  for (int frame = 0; frame < move.frames; ++frame) {
    recording_.add_frame(move.keys);
    lost += run_frame();
    ledger_.observe();
    if (dying()) throw std::runtime_error("the player died");
    if (!engine().running()) throw std::runtime_error("the game quit");
  }
  return lost;
}
