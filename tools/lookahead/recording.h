#pragma once

#include <string>

#include "lookahead/keys.h"

/// The keys played, as a driver script.
class Recording {
 public:
  explicit Recording(int seed) : script_("seed " + std::to_string(seed) + "\n") {}

  void add_frame(Keys keys);
  /// It ends by expecting the room and the HP that the game has now.
  std::string script() const;

 private:
  std::string waiting() const;

  std::string script_;
  Keys held_;
  int frames_held_ = 0;
};
