#include "runtime/engine.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/files.h"
#include "runtime/surface.h"

namespace {

Engine* newest = nullptr;

/// Sets a flag for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

void require_file(const std::string& file) {
  if (!file_exists(file)) throw FatalError("A file of the game is missing: " + file);
}

/// Finding a damaged file now spares the player a fatal error in the middle of play. The data
/// folder's list gives each file's digest as it was built; every byte of every file is compared,
/// without decoding any of them.
void check_data_files(const std::string& folder) {
  // The files do not change while the game runs, and tests start many games on one folder.
  static std::set<std::string> checked;
  static std::mutex guard;
  const std::lock_guard lock(guard);
  if (checked.contains(folder)) return;

  const std::string list = folder + "/digests.txt";
  const std::optional<std::vector<std::string>> lines = read_lines(list);
  if (!lines) throw FatalError("A file of the game is missing: " + list);
  struct Entry {
    std::string file, digest;
  };
  std::vector<Entry> entries;
  for (const std::string& line : *lines) {
    // "crc size name"; names hold no line breaks, but may hold blanks.
    const std::size_t second_blank = line.find(' ', line.find(' ') + 1);
    if (second_blank == line.npos) throw FatalError("A file of the game is damaged: " + list);
    entries.push_back({folder + "/" + line.substr(second_blank + 1), line.substr(0, second_blank)});
  }

  std::vector<char> whole(entries.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t at; (at = next++) < entries.size();) {
      whole[at] = file_digest(entries[at].file) == entries[at].digest;
    }
  };
  {
    std::vector<std::jthread> helpers(std::clamp(std::thread::hardware_concurrency(), 1U, 4U) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(work);
    work();
  }
  for (std::size_t at = 0; at < entries.size(); ++at) {
    if (whole[at]) continue;
    const std::string& file = entries[at].file;
    if (!file_exists(file)) throw FatalError("A file of the game is missing: " + file);
    throw FatalError("A file of the game is damaged: " + file);
  }
  checked.insert(folder);
}

}  // namespace

Engine& engine() { return *newest; }

Engine::Engine(GameDefinition definition, Folders places, std::function<Renderer&()> renderer)
    : game(std::move(definition)),
      folders(std::move(places)),
      mixer(game.sounds, folders.data),
      sprites(game.sprites, folders.data),
      fonts(folders.data),
      canvas(std::move(renderer)),
      outer_(std::exchange(newest, this)),
      world_(std::make_unique<World>(game.first_state)) {
  window.caption = game.caption;
}

Engine::~Engine() {
  // Nothing it asked to have written is lost with it. A failure that comes so late goes unreported:
  // whoever ends the game and has a way to tell of it asks before.
  wait_for_writes();
  failed_write();
  newest = outer_;
}

void Engine::start() {
  remove_abandoned_drafts(folders.working, game.player_files);
  for (const SpriteInfo& sprite : game.sprites) {
    require_file(sprites.sheet_file(sprite));
    if (sprite.mask_frames > 0) require_file(sprites.mask_file(sprite));
  }
  for (const SoundInfo& sound : game.sounds) require_file(data_file(sound.file));
  check_data_files(folders.data);
  for (const Font* font : game.fonts) fonts.find(*font, U'A');
  run_event([&] { request_room(Room{}); });
}

void Engine::warm_up() {
  canvas.set_live(true);
  const Canvas::Targeting targeting(canvas, canvas.screen());
  for (const Font* font : game.fonts) draw_text(*font, "A", 0, 0);

  constexpr int large = 1 << 18;  // pixels
  for (int index = 0; const SpriteInfo& sprite : game.sprites) {
    const int pixels = sprite.frames * sprite.width * sprite.height / (sprite.pixel * sprite.pixel);
    const bool late = std::ranges::find(game.late_sheets, Sprite{index}) != game.late_sheets.end();
    if (pixels >= large && !late) draw_sprite(Sprite{index}, 0, 0);
    ++index;
  }

  // Without a graphics card, sides that are powers of two get drawing code of their own.
  Sheet samples[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};
  const Rect dot{0, 0, 1, 1};
  for (const Blend blend : {Blend::normal, Blend::additive, Blend::invert, Blend::dest_alpha}) {
    const Blending blending(blend);
    fill_rect(dot, colors::white);
    if (blend != Blend::normal && blend != Blend::additive) continue;
    for (Sheet& sample : samples) canvas.blit(sample, dot, dot, {}, colors::white, 1);
  }
  // And the glitches' own passes.
  const Surface glitched(2, 2);
  glitched.draw_torn(std::array{Point{}}, 2, 0, 0);
  glitched.draw_slivers(std::array{Sliver{{0, 0, 2, 2}, {}}}, 0, 0);
  canvas.read(canvas.screen(), 1, 1);
}

template <class Event>
void Engine::guarded(Event event) {
  try {
    event();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    last_error = error.what();
  }
}

template <class Event>
void Engine::run_phase(Event event) {
  for (Instance& instance : Selection<Instance>(world_->members(any_kind()))) {
    if (!running_) return;
    guarded([&] { event(instance); });
    settle_requests();
  }
}

void Engine::run_event(const std::function<void()>& event) {
  guarded(event);
  settle_requests();
}

void Engine::run_frame(Picture picture) {
  if (!running_) return;
  ++frames_run_;
  // A write that failed after it had been asked for is reported as one that failed at once.
  if (std::optional<std::string> failure = failed_write()) last_error = std::move(failure);
  input.begin_frame();
  mixer.begin_frame();
  canvas.set_live(picture == Picture::made);
  sprites.upload_kept(canvas);
  for (Instance& instance : each<Instance>()) {
    instance.begin_frame();
    // Counting all alarms down before any fires makes a delay the same whoever sets it.
    for (Countdown& alarm : instance.alarm) alarm.left_ -= alarm.pending();
  }

  run_phase([](Instance& instance) { instance.on_begin_step(); });
  run_alarms();
  run_key_events();
  run_phase([](Instance& instance) { instance.on_step(); });
  run_phase([](Instance& instance) { instance.move(); });
  run_phase([](Instance& instance) { instance.on_collide(); });
  run_phase([](Instance& instance) { instance.on_end_step(); });
  run_draw();

  world_->sweep();
  abandoned_.clear();
}

void Engine::run_alarms() {
  // A snapshot taken in this phase holds alarms that were due and had not yet fired. When one is
  // loaded, they fire now.
  for (const World* visited = nullptr; visited != world_.get();) {
    visited = world_.get();
    run_phase([&](Instance& instance) {
      for (std::size_t which = 0; which < instance.alarm.size(); ++which) {
        if (instance.alarm[which].left_ != 0 || !instance.alive_) continue;
        instance.alarm[which].left_ = Countdown::off;
        run_event([&] { instance.on_alarm(static_cast<int>(which)); });
      }
    });
  }
}

void Engine::run_key_events() {
  const auto announce = [&](const std::bitset<key_count>& keys, void (Instance::*handler)(Key)) {
    for (std::size_t key = 0; key < key_count; ++key) {
      if (keys[key]) run_phase([&](Instance& instance) { (instance.*handler)(Key(key)); });
    }
  };
  announce(input.now().pressed, &Instance::on_key_press);
  announce(input.now().released, &Instance::on_key_release);
}

std::vector<Instance*> Engine::by_depth() const {
  const std::span<Instance* const> all = world_->members(any_kind());
  std::vector<Instance*> sorted(all.begin(), all.end());
  std::ranges::stable_sort(sorted, std::greater(), &Instance::depth);
  return sorted;
}

void Engine::redraw_screen() {
  if (drawing_) return;
  const Raised drawing(drawing_);
  const Canvas::Viewing viewing(canvas, world_->stage.view);
  constexpr Pixel black{colors::black, 255};
  canvas.clear(black);
  canvas.note_layers(black);
  for (Instance* instance : by_depth()) {
    if (instance->alive_ && instance->visible) guarded([&] { instance->on_draw(); });
  }
}

void Engine::run_draw() {
  {
    const Canvas::Targeting targeting(canvas, canvas.screen());
    redraw_screen();
    const Raised drawing(drawing_);
    for (Instance* instance : by_depth()) {
      if (instance->alive_ && instance->visible) guarded([&] { instance->on_draw_overlay(); });
    }
  }
  // Only now, so that no picture is half of one room and half of another.
  settle_requests();
}

void Engine::request_room(Room room) {
  const auto index = static_cast<std::size_t>(room);
  if (index >= game.rooms.size()) {
    throw std::out_of_range("There is no room " + std::to_string(static_cast<int>(room)) + ".");
  }
  requested_room_ = room;
}

void Engine::settle_requests() {
  if (std::exchange(rewind_requested_, false)) replace_world(std::make_unique<World>(*snapshot_));
  if (std::exchange(restart_requested_, false)) {
    replace_world(std::make_unique<World>(game.first_state));
    mixer.reset();
    window.caption = game.caption;
    requested_room_ = Room{};
  }
  // A room's own code may ask for the next room at once.
  while (requested_room_) enter(*std::exchange(requested_room_, std::nullopt));
}

void Engine::replace_world(std::unique_ptr<World> world) {
  world_->abandon();
  abandoned_.push_back(std::exchange(world_, std::move(world)));
}

void Engine::enter(Room room) {
  const RoomPlan& plan = game.rooms[static_cast<std::size_t>(room)];
  sprites.entered(room);
  if (world_->enter(room) && plan.build) guarded(plan.build);
}

std::string Engine::snapshot_name() const {
  return game.caption + " snapshot " + std::to_string(snapshots_saved_) + "\n";
}

void Engine::save_snapshot(const std::string& file) {
  snapshot_ = std::make_shared<World>(*world_);
  ++snapshots_saved_;
  write_file(file, snapshot_name());
}

void Engine::load_snapshot(const std::string& file) {
  if (!snapshot_ || read_file(file) != snapshot_name()) {
    throw std::runtime_error("The snapshot is missing or damaged: " + file);
  }
  rewind_requested_ = true;
}

Engine::Moment Engine::moment() const {
  return {std::make_shared<World>(*world_),
          snapshot_,
          snapshots_saved_,
          input,
          random,
          mixer.memory(),
          running_,
          frames_run_};
}

void Engine::return_to(const Moment& moment) {
  world_ = std::make_unique<World>(*moment.world);
  snapshot_ = moment.snapshot;
  snapshots_saved_ = moment.snapshots_saved;
  input = moment.input;
  random = moment.random;
  mixer.return_to(moment.sounds);
  running_ = moment.running;
  frames_run_ = moment.frames_run;
}
