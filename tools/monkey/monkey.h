#pragma once

#include <array>

#include "runtime/input.h"
#include "runtime/random.h"

/// Presses keys and touches the screen at random. Each monkey has habits of its own: one that
/// seldom moves a cursor gets far into a battle, and one that leans on Up far into the garden.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  /// Once before each frame.
  void act(Input& input);
  /// From now on it holds every arrow alike and for long, and so gets into every corner.
  void roam();

 private:
  struct Habit {
    Key key;
    double press_chance = 0;  // in each frame
    double release_chance = 0;
    bool down = false;
  };

  bool happens(double chance) { return random_.unit() < chance; }
  /// From `low` to `high`, each doubling as likely as the next.
  double any_order_of(double low, double high);

  Random random_;
  std::array<Habit, 13> habits_{{{Key::z},
                                 {Key::x},
                                 {Key::c},
                                 {Key::m},
                                 {Key::enter},
                                 {Key::shift},
                                 {Key::ctrl},
                                 {Key::esc},
                                 {Key::up},
                                 {Key::down},
                                 {Key::left},
                                 {Key::right},
                                 {Key::f4}}};
  double touch_chance_;
};
