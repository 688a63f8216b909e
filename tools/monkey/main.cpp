// tuskmere_monkey FRAMES [FIRST_SEED]: plays with random keys and touches, from a new game and from
// every replay, in both languages. It fails on an error, and where no key leads on. A round's seed
// decides everything about it, so a failure repeats when its seed is given as the first.
#include <fmt/core.h>

#include <iostream>
#include <map>
#include <tuple>

#include "app/game.h"
#include "core/game_state.h"
#include "core/walker.h"
#include "driver/driver.h"
#include "driver/openings.h"
#include "driver/probes.h"
#include "monkey/monkey.h"

namespace {

constexpr long longest_round = 30'000;
constexpr int longest_stroll = 4000;  // frames of walking in a round
constexpr int frames_per_picture = 200;
/// Longer than any stretch in which the game only asks to be watched or dodged.
constexpr int patience = 6000;
/// A monkey may simply have no taste for the key that leads on, so several take a turn.
constexpr int frames_per_monkey = 1000;

std::string opening(int seed) {
  // Few monkeys would find the way to the later rooms, so some rounds are set down in them.
  const struct {
    std::optional<Card> card;  // none for a new game
    std::string short_cut = "";
  } starts[] = {
      {},
      {Card::bowling},
      {Card::sunflower},
      {Card::fume},
      {Card::zompot},
      {Card::marigold},
      {Card::cactus},
      {Card::peashooter},
      {Card::ending},
      {{}, "set plot 1\n room unsodded_room_1\n set Walker.x 180"},
      {{}, "set plot 3\n room unsodded_slot_machine\n set Walker.y 300"},
      {Card::bowling, "room training_jalapeno_battle"},
      {Card::bowling, "room omg_flower_pot_tip"},
      {Card::cactus, "hold right\n until whoseTurn dialog 900"},
      {Card::peashooter, "hold right\n until whoseTurn dialog 900"},
  };
  const auto& [card, short_cut] = starts[seed % std::size(starts)];
  const Language language = seed % 2 ? Language::chinese : Language::english;
  return (card ? keys_to_replay(*card, language) : keys_to_new_game(language)) + short_cut;
}

/// Whatever changes here shows that the player can still get somewhere.
auto progress() {
  const Walker* walker = first<Walker>();
  return std::tuple(current_room(), gs().whoseTurn, gs().turn, gs().say_text_string,
                    gs().menu_text_string,
                    walker && walker->visible ? walker->position() : Point{});
}

/// Fume's battle ends on a white screen for good.
bool at_dead_end() {
  const KindInfo* white_screen = find_kind("black8");
  return white_screen && first(*white_screen);
}

/// Gives the frames played, and adds them up by room.
long play_round(int seed, long most_frames, std::map<Room, long>& frames_in) {
  const PrivateFolder folder;
  HeadlessGame game(tuskmere(), folder.path());
  Engine& engine = game.engine;
  Driver(game, std::cout).run(fmt::format("seed {}\n{}", seed, opening(seed)));

  // Left to its luck, a monkey would never see the later turns of a battle.
  const bool charmed = seed % 4 != 3;
  Monkey monkey(seed);
  auto reached = progress();
  long frame = 0;
  for (long idle = 0, strolled = 0;
       frame < most_frames && strolled < longest_stroll && engine.running() && !at_dead_end();
       ++frame) {
    if (charmed && !gs().die && gs().hp < gs().hp_max / 2 &&
        current_room() != Room::flower_pot_battle) {
      gs().hp = gs().hp_max;
    }
    monkey.act(engine.input);
    engine.run_frame(frame % frames_per_picture ? Engine::Picture::skipped : Engine::Picture::made);
    ++frames_in[current_room()];
    strolled += gs().whoseTurn == WhoseTurn::walking;

    idle = progress() == reached ? idle + 1 : 0;
    reached = progress();
    if (idle % frames_per_monkey == frames_per_monkey - 1) monkey = Monkey(seed + frame);
    if (idle > patience / 2) monkey.roam();
    if (engine.last_error || idle > patience) {
      throw std::runtime_error(fmt::format(
          "frame {}, {}, turn {}, state {}: {}", frame, room_name(current_room()), gs().turn,
          find_probe("whoseTurn").read(), engine.last_error.value_or("no key leads on")));
    }
  }
  return frame;
}

}  // namespace

int main(int argc, char** argv) {
  int seed = 0;
  try {
    if (argc < 2 || argc > 3)
      throw std::runtime_error("usage: tuskmere_monkey FRAMES [FIRST_SEED]");
    const long frames = std::lround(number_in(argv[1]));
    seed = argc == 3 ? std::abs(static_cast<int>(number_in(argv[2]))) : 0;

    std::map<Room, long> frames_in;
    for (long played = 0; played < frames; ++seed) {
      played += play_round(seed, std::min(longest_round, frames - played), frames_in);
    }
    const std::vector<RoomPlan> rooms = tuskmere().rooms;
    for (const auto& [room, count] : frames_in) {
      fmt::print("{:8} frames in {}\n", count, rooms[static_cast<int>(room)].name);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "seed {}: {}\n", seed, error.what());
    return 1;
  }
}
