#pragma once

#include <sstream>
#include <string>

#include "driver/driver.h"

/// The real game, started in an empty folder of its own. While it lives, `gs()`, `create` and the
/// rest act on it.
class TestGame {
 public:
  TestGame();
  explicit TestGame(GameDefinition definition);

  /// Runs driver commands, one a line, and gives what they printed. Throws when one fails or the
  /// game has an error.
  std::string run(const std::string& script);
  void wait(int frames) { run("wait " + std::to_string(frames)); }
  /// Runs one frame and gives its picture.
  Image picture() { return game_.picture(); }

  /// For frames that may have an error, and for anything else that the driver does not offer.
  Engine& engine() { return game_.engine; }

 private:
  PrivateFolder folder_;
  HeadlessGame game_;
  std::ostringstream output_;
  Driver driver_{game_, output_};
};
