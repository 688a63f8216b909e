#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/font_bank.h"
#include "runtime/input.h"
#include "runtime/mixer.h"
#include "runtime/random.h"
#include "runtime/session.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"

struct GameDefinition {
  std::string caption;
  std::vector<RoomPlan> rooms;
  std::span<const SpriteInfo> sprites;
  std::span<const SoundInfo> sounds;
  std::any first_state;
  std::vector<const Font*> fonts = {};  // opened at the start, so that a damaged one shows at once
  std::vector<std::string> player_files = {};  // in the working folder
  std::vector<Sprite> late_sheets = {};        // read only when their rooms keep them
};

struct Folders {
  std::string data;
  std::string working;
  std::string temporary;
};

/// A whole running game. The runtime's free functions act on the newest engine alive.
class Engine {
 public:
  /// `renderer` is called when the first picture is made, and must give one that outlives this.
  Engine(GameDefinition game, Folders folders, std::function<Renderer&()> renderer);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const GameDefinition game;
  const Folders folders;
  Input input;
  Random random;
  Mixer mixer;
  SpriteBank sprites;
  FontBank fonts;
  Canvas canvas;
  WindowState window;
  bool debug_mode = false;
  /// Counts the captures of the screen, so that a tool can tell a glitch's frames from others.
  long screens_captured = 0;
  std::optional<std::string> last_error;
  /// Told of every text that is drawn, whether or not a picture is made.
  std::function<void(const Font&, std::string_view text, Point place, const TextStyle&)> on_text;

  World& world() { return *world_; }
  bool running() const { return running_; }
  long frames_run() const { return frames_run_; }

  /// Enters the first room. A missing or damaged data file is a fatal error. Drafts of the player's
  /// files that an earlier run left are removed.
  void start();

  /// Does beforehand what would stall a frame when first needed: it draws with each font, loads the
  /// largest sheets but the late ones, and has the renderer prepare each blend and the glitches.
  void warm_up();

  enum class Picture { skipped, made };
  /// Does nothing once the game has quit.
  void run_frame(Picture picture);

  /// Runs `event` as a handler is run: an exception becomes the last error, and what it asked to
  /// have done afterwards is done.
  void run_event(const std::function<void()>& event);

  void request_room(Room room);
  void request_quit() { running_ = false; }
  void request_restart() { restart_requested_ = true; }
  void save_snapshot(const std::string& file);
  void load_snapshot(const std::string& file);
  void redraw_screen();

  /// All that decides the frames to come, so that a tool can try a move and take it back.
  struct Moment {
    std::shared_ptr<const World> world, snapshot;
    long snapshots_saved;
    Input input;
    Random random;
    Mixer::Memory sounds;
    bool running;
    long frames_run;
  };
  Moment moment() const;
  void return_to(const Moment& moment);

 private:
  template <class Event>
  void guarded(Event event);
  template <class Event>
  void run_phase(Event event);
  void run_alarms();
  void run_key_events();
  void run_draw();
  std::vector<Instance*> by_depth() const;
  void settle_requests();
  void replace_world(std::unique_ptr<World> world);
  void enter(Room room);
  std::string snapshot_name() const;

  Engine* outer_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<World>> abandoned_;  // until the frame ends
  std::shared_ptr<const World> snapshot_;
  long snapshots_saved_ = 0;
  long frames_run_ = 0;
  bool running_ = true;
  bool drawing_ = false;
  std::optional<Room> requested_room_;
  bool restart_requested_ = false;
  bool rewind_requested_ = false;
};

Engine& engine();
