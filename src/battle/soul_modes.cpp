/*
 * Switches the soul between its colour modes. Each public turn function first prepares what its
 * colour needs, then reaches turn_soul, which stores the mode in gs().characteristic and leaves a
 * ghost at the soul. The fall functions take the blue path and add a push toward their side.
 */
#include "battle/soul.h"
#include "battle/soul_gear.h"
#include "battle/spear.h"
#include "core/core.h"

namespace {

void turn_soul(Characteristic mode) {
  gs().characteristic = mode;
  create<soul_change_effect>(soul().position());
}

void turn_soul_blue(Characteristic mode) {
  // A soul caught in mid-fall gets no new hover when its floor changes: its count starts at 9.
  if (soul().isFalling) soul().waitTime = obj_soul::hover_over;
  turn_soul(mode);
}

void slam(Characteristic mode, double heading) {
  turn_soul_blue(mode);
  soul().set_motion(heading, slam_speed);
}

}  // namespace

void turn_soul_red() { turn_soul(Characteristic::red); }
void turn_soul_aqua() { turn_soul(Characteristic::aqua); }
void turn_soul_yellow_up() { turn_soul(Characteristic::yellow_up); }

void turn_soul_orange() {
  // Forgets the direction of an earlier orange phase.
  soul().moveDirection.reset();
  turn_soul(Characteristic::orange);
}

void turn_soul_green() {
  create<obj_spear>(soul().position());
  turn_soul(Characteristic::green);
}

void turn_soul_purple() {
  // The only rail runs through the soul's own height, so the soul need not shift. This replaces
  // the whole list, so a caller that wants more rails must call set_purple_line after this
  // function.
  set_purple_line(0, {soul().y});
  create<obj_purple_line>();
  turn_soul(Characteristic::purple);
}

// The index counts from 0 at the top: with heights 300, 320 and 340, a current of 1 means the rail
// at 320.
void set_purple_line(int current, std::vector<double> heights) {
  gs().purple_lines = std::move(heights);
  soul().cur_purple_line = current;
  soul().moving = 0;  // a hop cut short by the last turn's end may lead to no rail
}

void turn_soul_blue_down() { turn_soul_blue(Characteristic::blue_down); }
void turn_soul_blue_up() { turn_soul_blue(Characteristic::blue_up); }
void turn_soul_blue_left() { turn_soul_blue(Characteristic::blue_left); }
void turn_soul_blue_right() { turn_soul_blue(Characteristic::blue_right); }

void fall_down() { slam(Characteristic::blue_down, 270); }
void fall_up() { slam(Characteristic::blue_up, 90); }
void fall_left() { slam(Characteristic::blue_left, 180); }
void fall_right() { slam(Characteristic::blue_right, 0); }
