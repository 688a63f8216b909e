#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/engine.h"

/// Takes the running game back to earlier moments, and its files with it: a move that was only
/// tried may have raised a counter in the settings, or overwritten the rewind attack's files.
class Timeline {
 public:
  using Files = std::map<std::string, std::string>;  // contents by path
  struct Mark {
    Engine::Moment moment;
    std::shared_ptr<const Files> files;
  };

  Timeline();
  ~Timeline();
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  Mark mark();
  void return_to(const Mark& mark);

 private:
  /// Whether any file has changed since this was last asked. Reading the folders after every move
  /// would cost more than the move.
  bool files_changed();
  void catch_up();

  int watch_;
  std::shared_ptr<const Files> on_disk_;
};
