// The values that a driver script can name.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

/// Reads and writes one value of the running game, as text. Both throw when they cannot.
struct Probe {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write = {};  // empty when it can only be read
};

/// Thrown by a probe of a kind's first instance while there is none.
class NoInstance : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws for an unknown name.
Probe find_probe(const std::string& name);

/// A field of the game's state, such as "hp" or "item_list[2]".
std::optional<Probe> find_state_field(const std::string& name);

/// Throws when `text` is no number.
double number_in(const std::string& text);
