#include "bench/scenes.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

#include "app/game.h"
#include "bench/floor.h"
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
  enum Floor { bullets, capture };
  struct Scene {
    std::vector<double> frames;
    int captured = 0;  // frames that captured the screen
    std::array<std::vector<double>, 2> floor;
  };
  std::map<std::string, Scene> scenes;
  std::array<std::vector<double>, 2> all_floors;
  double worst = 0;
  std::string worst_scene;

  for (const std::string& file : script_files) {
    fmt::print("playing {}\n", file.substr(file.rfind('/') + 1));
    Performance performance;
    const std::unique_ptr<BareScenes> bare = bare_scenes_for(performance.game);
    performance.driver.run_frame = [&, frames = 0]() mutable {
      const long captures = performance.game.engine.screens_captured;
      const double time = performance.frame();
      Scene& scene = scenes[scene_name()];
      scene.frames.push_back(time);
      scene.captured += performance.game.engine.screens_captured > captures;
      if (time > worst) {
        worst = time;
        worst_scene = scene_name();
      }
      // One floor frame for every four of the game's, of each kind by turns, is enough to follow
      // the machine's load from scene to scene.
      if (++frames % 4 != 0) return;
      const Floor kind = frames % 8 == 0 ? bullets : capture;
      const double floor =
          kind == bullets ? bare->bullets_frame(stress_bullets) : bare->capture_frame();
      scene.floor[kind].push_back(floor);
      all_floors[kind].push_back(floor);
    };
    const std::optional<std::string> script = read_file(file);
    if (!script) throw std::runtime_error("cannot read " + file);
    performance.driver.run(*script);
  }

  struct Judged {
    std::string name;
    Spread frames;
    Floor kind;
    double floor;
  };
  std::vector<Judged> judged;
  for (const auto& [name, scene] : scenes) {
    // A scene of a few frames, such as a room passed through, has no median to speak of; the rule
    // for the slowest frame still holds it.
    constexpr std::size_t fewest_frames = frames_per_second;
    if (scene.frames.size() < fewest_frames) continue;
    // A glitch or a capture is weighed against the capture's floor, and the rest against the
    // bullets'. A short scene has too few floor frames of its own, and takes those of the run.
    const Floor kind =
        2 * scene.captured > static_cast<int>(scene.frames.size()) ? capture : bullets;
    constexpr std::size_t fewest_floor_frames = 15;
    const std::vector<double>& floor =
        scene.floor[kind].size() >= fewest_floor_frames ? scene.floor[kind] : all_floors[kind];
    judged.push_back({name, spread_of(scene.frames), kind, spread_of(floor).median});
  }
  std::ranges::sort(judged, std::greater(),
                    [](const Judged& scene) { return scene.frames.median / scene.floor; });

  constexpr int always_listed = 12;
  bool passed = true;
  fmt::print(
      "the heaviest of {} scenes of a second or more, against the floor of the bullets or of a "
      "capture:\n",
      judged.size());
  for (int rank = 0; const Judged& scene : judged) {
    const double limit = scene.name == final_turn_name ? final_turn_limit
                         : scene.kind == capture       ? capture_scene_limit
                                                       : bullets_scene_limit;
    const bool light = scene.frames.median <= limit * scene.floor;
    // The final battle's last turn has a limit of its own, so it is listed wherever it ranks.
    if (++rank <= always_listed || !light || scene.name == final_turn_name) {
      judge(fmt::format("{}{}", scene.kind == capture ? "[capture] " : "", scene.name),
            scene.frames, scene.floor, limit);
    }
    passed &= light;
  }
  fmt::print("the slowest frame           {:8.2f} ms, in {} (under 33)\n", worst, worst_scene);
  return passed && worst < 33;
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
