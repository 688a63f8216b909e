// The player's hands. Once they have changed the keys, they rest for a beat of a few frames.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "runtime/input.h"

struct NamedKey {
  Key key;
  std::string_view name;  // in a driver script
};

/// All that the player ever touches.
inline constexpr std::array<NamedKey, 6> keyboard{{{Key::left, "left"},
                                                   {Key::right, "right"},
                                                   {Key::up, "up"},
                                                   {Key::down, "down"},
                                                   {Key::z, "z"},
                                                   {Key::x, "x"}}};

/// The keys that are down for one beat.
class Keys {
 public:
  constexpr Keys() = default;
  constexpr Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) bits_ |= bit(key);
  }

  bool has(Key key) const { return bits_ & bit(key); }
  friend Keys operator|(Keys a, Keys b) {
    a.bits_ |= b.bits_;
    return a;
  }
  friend bool operator==(Keys, Keys) = default;

 private:
  static constexpr unsigned bit(Key key) { return 1u << static_cast<unsigned>(key); }

  unsigned bits_ = 0;
};

/// The keys of the frame that ran last.
Keys held_keys();
void hold(Keys keys);

/// Presses a key, or first lets go of it if it is still down.
inline Keys tap(Key key) { return key_held(key) ? Keys{} : Keys{key}; }
