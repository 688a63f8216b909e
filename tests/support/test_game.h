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
  /// Presses each key in turn: `press("right z z")`.
  void press(const std::string& keys) {
    std::istringstream names(keys);
    for (std::string key; names >> key;) run("press " + key);
  }

  /// Runs frames until `done`, and answers how many it took; -1 when `limit` was not enough.
  template <class Condition>
  int frames_until(Condition done, int limit = 3000) {
    for (int frames = 0; frames <= limit; ++frames, wait(1)) {
      if (done()) return frames;
    }
    return -1;
  }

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

/// For a kind that no header names.
inline int count_of(std::string_view kind) { return count(*find_kind(kind)); }
