#pragma once

#include <memory>
#include <string>

#include "platform/display.h"
#include "runtime/engine.h"
#include "runtime/files.h"

/// A started game with no window and no sound card.
class HeadlessGame {
 private:
  // Declared first, so that they outlive the engine.
  std::unique_ptr<Display> display_;
  PrivateFolder temporary_;
  bool warm_ = false;

 public:
  HeadlessGame(GameDefinition game, const std::string& working_folder);

  Engine engine;

  /// What draws the game's pictures, opened if no picture has been made yet.
  Display& display();

  /// Runs one frame and gives its picture.
  Image picture();
  /// Runs one frame, fully drawn and finished by the renderer, and gives its milliseconds.
  double timed_frame();
};

/// Median, 99th percentile and worst of some times.
struct Spread {
  double median, p99, worst;
};
Spread spread_of(std::vector<double> times);
