/*
 * Moves the objects that throw projectiles during the soul turns and times their throws. The
 * helmet and the newspaper share a base that slides in, stops and then throws at a fixed interval,
 * with each class supplying the interval and the throw. The catapult speeds from side to side
 * instead, its throws paced by the swing of its arm. All of them count their throws, and at a set
 * count one throws a button in place of its projectiles.
 */
#include "encounters/zompot/throwers.h"

#include "art/zompot.h"
#include "battle/hit.h"
#include "core/core.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/soul_bullets.h"
#include "encounters/zompot/turns.h"

namespace {

/// Brakes to a halt, and then throws on a steady beat until the turn's track ends.
class SlidingThrower : public Kind<SlidingThrower, Thrower> {
 protected:
  virtual int period() const = 0;
  virtual void throw_once() = 0;

 private:
  void on_step() override {
    if (speed() > 0) return add_speed(-1);
    // Starts the beat once, on the first step at rest; setting the alarm on every step would keep
    // pushing it back.
    if (!arrived_) alarm[0] = period();
    arrived_ = true;
  }
  void on_alarm(int) override {
    // Returning without setting the alarm again is what ends the beat.
    if (!turn_track_playing()) return;
    throw_once();
    ++attack_cnt;
    alarm[0] = period();
  }

  bool arrived_ = false;
};

class obj_football_helmet : public Kind<obj_football_helmet, SlidingThrower> {
  void on_create() override {
    sprite = spr_football_helmet;
    set_hspeed(-15);
  }

  int period() const override { return 30; }
  void throw_once() override {
    // Both helmets reach this count, so the test on scale_x leaves the button to the one on the
    // right.
    if (attack_cnt == 10 && scale_x == 1) return create_act_button_s2(position());
    create_football(position(), scale_x);
  }
};

class obj_newspaper : public Kind<obj_newspaper, SlidingThrower> {
  void on_create() override {
    sprite = spr_newspaper;
    set_vspeed(-20);
  }

  int period() const override { return 15; }
  void throw_once() override {
    if (attack_cnt == 20) return create_act_button_s4(random_real(gs().left, gs().right), y);
    // The middle letter rises in line with the soul, the others 75 pixels to either side.
    for (double aside : {-75, 0, 75}) create_word(hit_box().x + aside, y);
  }
};

class obj_catapult : public Kind<obj_catapult, Thrower> {
  enum Alarm { release, unwind };
  enum class State { ready, winding, held, unwinding };
  static constexpr int thrown = 2;  // the last frame

  void on_create() override {
    sprite = spr_catapult;
    alarm[release] = 30;
  }

  void on_alarm(int which) override {
    if (which == unwind) {
      state = State::unwinding;
      return;
    }
    state = State::winding;
    // Of the two catapults, only the one flipped vertically throws the button. The count goes up
    // whichever branch is taken.
    if (attack_cnt++ == 10 && scale_y < 0) return create_act_button_s6(position());
    create_basketball(position());
    create_basketball(position());
  }

  void on_step() override {
    add_speed(1);
    // Facing picks the edge to watch, and turn_round flips it, so the second test can't also fire
    // in the same step. Facing must agree with the heading from the start, or the catapult would
    // pass the edge without turning.
    if (scale_x > 0 && x >= 614) turn_round(548);
    if (scale_x < 0 && x <= 26) turn_round(92);
    swing_arm();
  }

  void turn_round(double new_x) {
    x = new_x;
    scale_x = -scale_x;
    set_motion(heading() + 180, 0);
  }

  void swing_arm() {
    // One cycle: two steps raise the frame to 2, the third sets a hold of 5, two more lower it to
    // 0, and the next sets the wait of 25 before the following throw. Only one of the two alarms
    // is pending at a time.
    if (state == State::winding && frame < thrown) {
      ++frame;
    } else if (state == State::winding) {
      state = State::held;
      alarm[unwind] = 5;
    } else if (state == State::unwinding && frame > 0) {
      --frame;
    } else if (state == State::unwinding) {
      state = State::ready;
      alarm[release] = 25;
    }
  }

  State state = State::ready;
};

}  // namespace

void create_football_helmet(double x, double side) {
  auto& helmet = create<obj_football_helmet>(x, 240);
  helmet.scale_x = side;
  // on_create has already set -15, so a side of -1 turns it into 15 and the left helmet slides in
  // to the right.
  helmet.set_hspeed(helmet.hspeed() * side);
}

void create_newspaper() { create<obj_newspaper>(320, 680); }

void create_catapult(double x, double y, double scale_x, double scale_y, double heading) {
  // Speed 0 leaves just the heading, along which on_step then accelerates.
  auto& catapult = launch<obj_catapult>({x, y}, heading, 0);
  catapult.scale_x = scale_x;
  catapult.scale_y = scale_y;
}
