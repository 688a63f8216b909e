#include "lookahead/player.h"

namespace {

constexpr long patience = 30 * 60 * frames_per_second;

}  // namespace

void Player::wait(int frames) {
  for (; frames > 0; frames -= beat_) play_beat({});
}

void Player::press(Key key, int times) {
  while (times-- > 0) {
    play_beat({key});
    play_beat({});
  }
}

void Player::play_until(const Goal& goal, const Tactics& tactics) {
  const long give_up = engine().frames_run() + patience;
  for (Plan plan; !goal();) {
    if (engine().frames_run() > give_up) throw std::runtime_error("half an hour led nowhere");
    plan = search_.plan(tactics, plan);
    // The far half of a plan was chosen without a look at what follows it.
    for (auto beats = (plan.size() + 1) / 2; beats > 0 && !goal(); --beats) {
      if (!nearly(play_beat(plan.front().keys), plan.front().hp_lost)) {
        throw std::runtime_error("the same keys played differently: a snapshot misses something");
      }
      plan.pop_front();
    }
  }
}

double Player::play_beat(Keys keys) {
  hold(keys);
  double lost = 0;
  for (int frame = 0; frame < beat_; ++frame) {
    const double hp = gs().hp;
    engine().run_frame(Engine::Picture::skipped);
    lost += std::max(hp - gs().hp, 0.0);
    recording_.add_frame(keys);
    ledger_.observe();
    if (engine().last_error) throw std::runtime_error(*engine().last_error);
    if (at_most(gs().hp, 0) || gs().die) throw std::runtime_error("the player died");
    if (!engine().running()) throw std::runtime_error("the game quit");
  }
  return lost;
}
