// The greenhouse boiler that hangs on Zompot's head. Paired parts are drawn for the right-hand
// side, and the left one of a pair has an x scale of -1.
#pragma once

#include "battle/bullet.h"

class MachinePart : public Kind<MachinePart> {
 public:
  /// From the next frame on it takes a new colour in every frame.
  void go_haywire() { alarm[glitch] = 1; }

 protected:
  static constexpr int glitch = 11;  // the alarm

  void fit(Sprite picture, double layer);
  /// An offset as it is on this part's side of the machine.
  Point sided(double outward, double down) const { return {outward * scale_x, down}; }
  void on_alarm(int which) override;
};

/// The roots and bell jars behind the glasshouse.
class obj_OMG_flower_pot_pine : public Kind<obj_OMG_flower_pot_pine, MachinePart> {
 public:
  /// Flashes in the colour of the soul that has come out, counted from 0.
  void flash_for(int soul);
  void go_white();
  /// Leaves its colour to others.
  void let_go() { state = State::untouched; }

  bool flashing() const { return state == State::flashing; }
  bool lit() const { return lit_; }

 private:
  enum Alarm { toggle };
  enum class State { untouched, white, flashing };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  State state = State::untouched;
  Hsv flash_;
  bool lit_ = false;  // in its colour, and not in the grey between two flashes
  int timer = 0;
};

/// One shear of the lower jaw.
class obj_OMG_flower_pot_robot_bottom_half
    : public Kind<obj_OMG_flower_pot_robot_bottom_half, MachinePart> {
 public:
  enum class State { sway, wind_up, swing_back };
  enum Frame { shut, staring };

  Ref<MachinePart> top;
  State state = State::sway;

 private:
  void on_create() override;
  void on_step() override;

  int timer = 0;
};
using LowerJaw = obj_OMG_flower_pot_robot_bottom_half;

/// A flash over the eye of a shear, in the colour of the balls to come.
class obj_OMG_flower_pot_robot_eye : public Kind<obj_OMG_flower_pot_robot_eye> {
 public:
  Ref<LowerJaw> robot;

 private:
  enum class Phase { rising, falling, done };

  void on_create() override;
  void on_step() override;

  Phase phase_ = Phase::rising;
};

void build_machine(Point head);
/// Everything but the glasshouse, which is always shown.
void show_machine(bool shown);

inline obj_OMG_flower_pot_pine& pine() { return the<obj_OMG_flower_pot_pine>(); }
void set_jaws(LowerJaw::State state);
/// Opens both eyes of the jaw, and turns every flash over them hot or cold.
void flash_eyes(Temperature temperature);
void shut_eyes();

/// The watering-can rose on an arm: -1 is the left one, 1 the right.
Point arm_rose(int side);
