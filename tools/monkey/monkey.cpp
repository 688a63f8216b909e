/*
 * Draws a monkey's habits from its seed, then rolls against them from the same generator, so
 * adding or reordering draws changes what a seed plays.
 */
#include "monkey/monkey.h"

Monkey::Monkey(std::uint64_t seed) : random_(seed), touch_chance_(any_order_of(0.0001, 0.02)) {
  for (Habit& habit : habits_) {
    // Every monkey confirms briskly, and none holds Esc long enough to quit.
    const bool brisk = habit.key == Key::z;
    habit.press_chance = brisk ? any_order_of(0.05, 0.8) : any_order_of(0.001, 0.2);
    habit.release_chance = brisk || habit.key == Key::esc ? 0.7 : any_order_of(0.01, 0.8);
  }
}

double Monkey::any_order_of(double low, double high) {
  // Uniform in the exponent: between 0.001 and 0.2, a draw of 0.5 gives about 0.014, not 0.1.
  return low * std::pow(high / low, random_.unit());
}

void Monkey::roam() {
  for (Habit& habit : habits_) {
    // Needs the arrows to lie together in Key; at 0.02 a hold averages 50 frames.
    if (habit.key >= Key::up && habit.key <= Key::right)
      habit.press_chance = habit.release_chance = 0.02;
  }
}

void Monkey::act(Input& input) {
  for (Habit& habit : habits_) {
    if (happens(habit.down ? habit.release_chance : habit.press_chance)) habit.down = !habit.down;
    input.set_key(habit.key, habit.down);
  }
  for (int finger = 0; finger < touch_count; ++finger) {
    // Lifted first, so that a touch set below survives into the coming frame.
    if (happens(0.1)) input.lift_touch(finger);
    if (happens(touch_chance_)) {
      input.set_touch(finger, {random_.unit() * screen_width, random_.unit() * screen_height});
    }
  }
}
