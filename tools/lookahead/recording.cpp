/*
 * Gathers frames with the same keys into one wait, and writes changes of the keys as hold and
 * release lines.
 */
#include "lookahead/recording.h"

#include <fmt/core.h>

#include "driver/probes.h"

void Recording::add_frame(Keys keys) {
  if (keys != held_) {
    // The wait belongs to the old keys, so it must be written before they change.
    script_ += waiting();
    for (const auto& [key, name] : keyboard) {
      if (keys.has(key) == held_.has(key)) continue;
      script_ += fmt::format("{} {}\n", keys.has(key) ? "hold" : "release", name);
    }
    held_ = keys;
    frames_held_ = 0;
  }
  ++frames_held_;
}

std::string Recording::script() const {
  // The frames still being counted are not in script_ yet.
  std::string whole = script_ + waiting();
  for (const char* name : {"room", "hp"}) {
    whole += fmt::format("expect {} {}\n", name, find_probe(name).read());
  }
  return whole;
}

std::string Recording::waiting() const {
  return frames_held_ > 0 ? fmt::format("wait {}\n", frames_held_) : "";
}
