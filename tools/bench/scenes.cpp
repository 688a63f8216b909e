#include "bench/scenes.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

#include "app/game.h"
#include "core/game_state.h"
#include "driver/driver.h"
#include "driver/openings.h"
#include "platform/speakers.h"

namespace {

/// The game with all the work that it does for a player.
class Performance {
 public:
  Performance() { game.engine.mixer.attach(card_.get()); }

  /// The milliseconds of one frame. The mixing is not among them: it has a thread of its own.
  double frame() {
    mixed_.clear();
    card_->record(Recorder::rate / frames_per_second, mixed_);
    return game.timed_frame();
  }

 private:
  PrivateFolder folder_;
  std::unique_ptr<Recorder> card_ = Recorder::open();
  std::vector<std::int16_t> mixed_;

 public:
  HeadlessGame game{tuskmere(), folder_.path()};
  Driver driver{game, std::cout};
};

std::string scene_name() {
  const std::string room(room_name(current_room()));
  return room.ends_with("battle") ? fmt::format("{}, turn {}", room, std::floor(gs().turn)) : room;
}

double resident_megabytes() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

}  // namespace

bool time_start() {
  const auto start = std::chrono::steady_clock::now();
  Performance().frame();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  fmt::print("the first frame             {:8.2f} seconds (under 1)\n", taken.count());
  return taken.count() < 1;
}

bool time_scenes(const std::vector<std::string>& script_files) {
  std::map<std::string, std::vector<double>> times;
  for (const std::string& file : script_files) {
    fmt::print("playing {}\n", file.substr(file.rfind('/') + 1));
    Performance performance;
    performance.driver.run_frame = [&] {
      const double time = performance.frame();
      times[scene_name()].push_back(time);
    };
    const std::optional<std::string> script = read_file(file);
    if (!script) throw std::runtime_error("cannot read " + file);
    performance.driver.run(*script);
  }

  std::vector<std::pair<std::string, Spread>> scenes;
  for (const auto& [name, frames] : times) scenes.emplace_back(name, spread_of(frames));
  std::ranges::sort(scenes, std::greater(), [](const auto& scene) { return scene.second.p99; });

  constexpr int always_listed = 12;
  bool all_fast = true;
  fmt::print("{:36} median  99th (under 8)  worst (under 33), in ms\n",
             fmt::format("the heaviest of {} scenes", scenes.size()));
  for (int rank = 0; const auto& [name, spread] : scenes) {
    const bool fast = spread.p99 < 8 && spread.worst < 33;
    if (++rank <= always_listed || !fast) {
      fmt::print("{:36} {:6.2f} {:15.2f} {:17.2f}\n", name, spread.median, spread.p99,
                 spread.worst);
    }
    all_fast &= fast;
  }
  return all_fast;
}

bool watch_memory() {
  Performance performance;
  performance.driver.run(keys_to_replay(Card::peashooter) + "keep hp 90");
  // Drawing now and then is enough to load every picture.
  performance.driver.run_frame = [&, frames = 0]() mutable {
    if (++frames % 10 == 0) return static_cast<void>(performance.frame());
    performance.game.engine.run_frame(Engine::Picture::skipped);
  };
  std::string presses;
  for (int i = 0; i < 1000; ++i) presses += "press z\n";

  std::vector<double> megabytes;
  for (int round = 0; round < 10; ++round) {
    for (const RoomPlan& room : performance.game.engine.game.rooms) {
      if (!room.name.ends_with("_battle")) continue;
      stop_all_sounds();
      performance.driver.run(fmt::format("seed 1\n room {}\n{}", room.name, presses));
    }
    megabytes.push_back(resident_megabytes());
  }
  // The first two rounds still load things; after them, only the allocator's whims are allowed.
  const double growth = megabytes.back() - megabytes[1];
  const double most = std::ranges::max(megabytes);
  fmt::print(
      "ten rounds of battles       {:8.0f} MB resident (under 300), {:+.1f} since the second "
      "(under 2)\n",
      most, growth);
  return most < 300 && growth < 2;
}
