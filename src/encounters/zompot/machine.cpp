/*
 * Builds the machine around the boss's head and keeps it moving with it. Most parts set their
 * place anew in each step from the head or from another part, so no error adds up; the fog drifts
 * outward by itself, and the wires keep the x they were built with. Jaws and arms swing only while
 * zompot().action is set. A side of 1 or -1, kept in scale_x, mirrors the picture, the offsets and
 * the swing, and build_machine links the dependent parts as it creates them, because their steps
 * read those links.
 */
#include "encounters/zompot/machine.h"

#include "art/zompot.h"
#include "core/core.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/head.h"
#include "encounters/zompot/layers.h"

namespace {

template <class Part>
Part& create_part(Point place, double side) {
  Part& part = create<Part>(place);
  part.scale_x = side;
  return part;
}

/// The glasshouse.
class obj_OMG_flower_pot_tv : public Kind<obj_OMG_flower_pot_tv, MachinePart> {
  void on_create() override { fit(spr_OMG_flower_pot_tv, layers::tv); }
  void on_step() override { move_to(zompot().position()); }
};

class obj_OMG_flower_pot_fog : public Kind<obj_OMG_flower_pot_fog, MachinePart> {
 public:
  Ref<MachinePart> source;

 private:
  void on_create() override { fit(spr_OMG_flower_pot_fog, layers::fog); }
  void on_step() override {
    const auto& head = zompot();
    tint = head.light();
    alpha = source->alpha;
    x += scale_x * (head.action ? 10 : 2);
    // A puff sinks and then rises on its way out: at 130 from the head it is about 34 below it, at
    // 247 it is lowest, 70 below, and at 320 it is back up to about 54.
    y = head.y + 30 - 40 * std::sin((130 + std::abs(head.x - x)) / 80);
    if (x < 0 || x > screen_width) destroy();
  }
};

class obj_OMG_flower_pot_fogmachine : public Kind<obj_OMG_flower_pot_fogmachine, MachinePart> {
  enum Alarm { puff };

  void on_create() override {
    fit(spr_OMG_flower_pot_fogmachine, layers::fog_machine);
    alarm[puff] = 1;
  }
  void on_alarm(int which) override {
    // Other alarms have to go on to the base class, or go_haywire would do nothing to this part.
    if (which != puff) return MachinePart::on_alarm(which);
    create_part<obj_OMG_flower_pot_fog>(position() + sided(-10, 0), scale_x).source = *this;
    // The puffs end up 20 apart either way: one every 2 steps at a speed of 10, or one every 10
    // steps at a speed of 2.
    alarm[puff] = zompot().action ? 2 : 10;
  }
  void on_step() override { move_to(zompot().position() + sided(140, 30)); }
};

class obj_OMG_flower_pot_robot_top_half
    : public Kind<obj_OMG_flower_pot_robot_top_half, MachinePart> {
  void on_create() override { fit(spr_OMG_flower_pot_robot_top_half, layers::upper_jaw); }
  void on_step() override {
    move_to(zompot().position() + sided(0, 60));
    if (!zompot().action) return;
    const double phase = timer++ / 3.0;
    move_to(position() + sided(5 - 5 * std::cos(phase), 20 * std::sin(phase)));
  }

  int timer = 0;
};

class obj_OMG_flower_pot_arm : public Kind<obj_OMG_flower_pot_arm, MachinePart> {
  void on_create() override { fit(spr_OMG_flower_pot_arm, layers::arm); }
  void on_step() override {
    move_to(zompot().position() + sided(70, 80));
    if (!zompot().action) return;
    const double phase = timer++ / 3.0;
    move_to(position() + sided(-10 * std::cos(phase), 10 * std::sin(phase)));
  }

  int timer = 0;
};

class obj_OMG_flower_pot_hand : public Kind<obj_OMG_flower_pot_hand, MachinePart> {
 public:
  Ref<MachinePart> arm;

 private:
  void on_create() override { fit(spr_OMG_flower_pot_hand, layers::hand); }
  void on_step() override {
    move_to(arm->position() + sided(156, 175));
    tint = arm->tint;
  }
};

class obj_OMG_flower_pot_wire : public Kind<obj_OMG_flower_pot_wire, MachinePart> {
  void on_create() override { fit(spr_OMG_flower_pot_wire, layers::wire); }
  void on_step() override {
    y = zompot().y + 80 + (zompot().descending() ? 5 * std::sin(timer / 4.0) : 0);
    ++timer;
  }

  int timer = 0;
};

// Scales to a range of 0 to 255: 181 degrees become about 128, and a saturation of 0.74 becomes
// about 189.
constexpr Hsv hsv(double degrees, double saturation, double value) {
  return {degrees / 360 * 255, saturation * 255, value * 255};
}

}  // namespace

void MachinePart::fit(Sprite picture, double layer) {
  sprite = picture;
  depth = layer;
  tint = colors::black;
}

void MachinePart::on_alarm(int which) {
  if (which != glitch) return;
  tint = random_color();
  alarm[glitch] = 1;
}

void obj_OMG_flower_pot_pine::on_create() { fit(spr_OMG_flower_pot_pine, layers::pine); }

void obj_OMG_flower_pot_pine::flash_for(int soul) {
  static constexpr std::array flashes{
      hsv(181, 0.74, 1),           hsv(25, 1, 1),        hsv(226, 1, 1),
      hsv(299, 193 / 255.0, 0.85), hsv(120, 0.75, 0.75), hsv(60, 1, 1),
  };
  // A soul outside 0 to 5 makes at() throw.
  flash_ = flashes.at(soul);
  state = State::flashing;
  alarm[toggle] = 1;
}

void obj_OMG_flower_pot_pine::go_white() { state = State::white; }

void obj_OMG_flower_pot_pine::on_alarm(int which) {
  if (which != toggle) return MachinePart::on_alarm(which);
  // Once the pine has left the flashing state, the next alarm clears lit_ and is not set again.
  lit_ = flashing() && !lit_;
  if (flashing()) alarm[toggle] = 18;
}

void obj_OMG_flower_pot_pine::on_step() {
  move_to(zompot().position());
  set_scale(1.1 + 0.1 * std::sin(timer++ / 3.0));
  if (state == State::white) tint = colors::white;
  if (flashing()) tint = to_color({flash_.hue, lit_ ? flash_.saturation : 0, flash_.value});
}

void LowerJaw::on_create() { fit(spr_OMG_flower_pot_robot_bottom_half, layers::lower_jaw); }

// wind_up closes a fifth of the gap to 25 degrees in each step: 5, 9, 12.2. swing_back shrinks the
// angle in the same way until it is at most 0.2, which takes 22 steps from a full 25, and then
// gives way to sway. When the machine stops moving, either state falls back to sway at once. Since
// sway shuts the eye in each step, the open eyes of flash_eyes last only on jaws in another state.
void LowerJaw::on_step() {
  move_to(top->position() + sided(38, 40));
  tint = top->tint;

  const bool moving = zompot().action;
  if (state == State::sway) {
    frame = shut;
    angle = moving ? 5 * scale_x * std::sin(timer++ / 3.0) : 0;
  } else if (moving && state == State::wind_up) {
    angle += (25 * scale_x - angle) / 5;
  } else if (moving && std::abs(angle) > 0.2) {
    angle -= angle / 5;
  } else {
    state = State::sway;
  }
}

void obj_OMG_flower_pot_robot_eye::on_create() {
  sprite = spr_OMG_flower_pot_robot_eye;
  depth = layers::jaw_eye;
  alpha = 0;
}

void obj_OMG_flower_pot_robot_eye::on_step() {
  move_to(robot->position());
  scale_x = robot->scale_x;
  angle = robot->angle;

  if (phase_ == Phase::done) return destroy();
  const double goal = phase_ == Phase::rising ? 1 : 0;
  alpha += (goal - alpha) / 5;
  // The gap shrinks by a fifth in each step and is below 0.01 after 21, so a flash takes 21 steps
  // to rise and 21 to fade. Setting alpha to the goal makes the fall start from exactly 1.
  if (std::abs(goal - alpha) > 0.01) return;
  alpha = goal;
  phase_ = phase_ == Phase::rising ? Phase::falling : Phase::done;
}

void build_machine(Point head) {
  constexpr std::array sides{1.0, -1.0};
  create<obj_OMG_flower_pot_tv>(head);
  create<obj_OMG_flower_pot_pine>(head);
  for (double side : sides) create_part<obj_OMG_flower_pot_fogmachine>(head, side);
  for (double side : sides) {
    auto& top = create_part<obj_OMG_flower_pot_robot_top_half>(head, side);
    create_part<LowerJaw>(head, side).top = top;
  }
  for (double side : sides) {
    auto& arm = create_part<obj_OMG_flower_pot_arm>(head, side);
    create_part<obj_OMG_flower_pot_hand>(head, side).arm = arm;
  }
  // The wires need their final x here, since their on_step sets only y.
  for (double offset : {50, 100, -50, -100}) {
    create_part<obj_OMG_flower_pot_wire>(head + Point{offset, 0}, sign(offset));
  }
}

void show_machine(bool shown) {
  for (MachinePart& part : each<MachinePart>()) {
    if (!as<obj_OMG_flower_pot_tv>(part)) part.alpha = shown;
  }
}

void set_jaws(LowerJaw::State state) {
  for (LowerJaw& jaw : each<LowerJaw>()) jaw.state = state;
}

void flash_eyes(Temperature temperature) {
  for (LowerJaw& jaw : each<LowerJaw>()) {
    jaw.frame = LowerJaw::staring;
    create<obj_OMG_flower_pot_robot_eye>().robot = jaw;
  }
  for (auto& eye : each<obj_OMG_flower_pot_robot_eye>()) {
    eye.frame = temperature == Temperature::hot;
  }
}

void shut_eyes() {
  for (LowerJaw& jaw : each<LowerJaw>()) jaw.frame = LowerJaw::shut;
}

// At rest the left arm is 70 out and 80 down from the head, so its rose is 120 out and 130 down. A
// side other than 1 or -1 throws, as does a call before the machine is built.
Point arm_rose(int side) {
  for (const auto& arm : each<obj_OMG_flower_pot_arm>()) {
    if (arm.scale_x == side) return arm.position() + Point{50.0 * side, 50};
  }
  throw std::logic_error("The machine has no such arm.");
}
