#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "driver/headless.h"

/// Plays a game from a script, one command a line. docs/driver.md lists the commands.
class Driver {
 public:
  Driver(HeadlessGame& game, std::ostream& output) : game_(game), output_(output) {}

  /// Throws, naming the line, when a command fails or the game has an error.
  void run(std::istream& script);
  void run(const std::string& script);

  /// Runs each frame that a script waits through. A tool replaces it to draw or watch them.
  std::function<void()> run_frame = [this] { game_.engine.run_frame(Engine::Picture::skipped); };

 private:
  using Words = std::vector<std::string>;

  void execute(const Words& words);
  void before_frame();
  void check_game() const;
  void wait(int frames);
  void until(const Words& words);
  void keep(const Words& words);
  void shot(const std::string& file);
  void listen(const std::string& file, int frames);
  void time(int frames);

  HeadlessGame& game_;
  std::ostream& output_;
  std::map<std::string, std::function<void()>> kept_;
};
