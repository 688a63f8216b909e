#pragma once

#include <memory>
#include <string>

#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/session.h"

/// The game's window and the renderer that draws for it.
class Display : public Renderer {
 public:
  /// Both fail with a FatalError that names the cause.
  static std::unique_ptr<Display> open_window(const std::string& caption);
  /// The same renderer, with no window and no need of a display.
  static std::unique_ptr<Display> open_offscreen();

  /// Hands what the player did since the last call to `input`. The mouse acts as a touch.
  virtual void poll(Input& input) = 0;
  /// Does what the game asked of its window.
  virtual void obey(WindowState& wanted) = 0;
  /// Shows the game's screen as large as fits, its shape kept.
  virtual void present(Texture& screen) = 0;
};

/// Where the running program is, without the closing slash.
std::string executable_folder();

/// Prints the message to stderr, and shows it in a box where there is a display.
void report_fatal_error(const std::string& caption, const std::string& message);
