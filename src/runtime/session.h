// The running game as a whole: its state, its window, its errors and its snapshot.
#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>

/// The game's own record, which the runtime holds and copies into snapshots.
std::any& stored_state();

/// Both take effect when the running event has finished. A restart begins again in the first
/// room, with a fresh state and no sound playing.
void quit_game();
void restart_game();

/// What the game asks of its window.
struct WindowState {
  std::string caption;
  bool fullscreen = false;
  int frame_rate = 30;
  /// A local page to show in the browser; taken once it has been opened.
  std::optional<std::string> page_to_open;
};
WindowState& window();

bool debug_mode();

/// Thrown to end the game with a message. Any other exception in a handler only ends that
/// handler and becomes the last error.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
const std::optional<std::string>& last_error();

/// Copies every instance, the view and the game's state, as they are this instant. The copy is
/// held in memory and the file only names it.
void save_snapshot(const std::string& file);
/// Puts the copy back when the running event has finished. Sounds, keys and random numbers go
/// on. Throws at once when the file does not name the copy that is held.
void load_snapshot(const std::string& file);
