/*
 * Brings the boss down out of the dark, lights it, and then plays its face. The entrance is a
 * chain of alarms with a music track in the middle: the descent lasts until the track falls
 * silent, then come the fade, the laugh and a pause, and the last alarm creates the director of
 * the first turns. In each step animate shows one frame of the current expression and picks the
 * next expression when the run is over. The action flag tells head and machine whether to move,
 * and blend is both the brightness and the mark of the descent.
 */
#include "encounters/zompot/head.h"

#include "art/zompot.h"
#include "audio/core.h"
#include "audio/zompot.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/layers.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/phase_one.h"
#include "encounters/zompot/turns.h"

namespace {

constexpr double resting_y = 90;

/// A run of the head's frames. It is over once the last has been shown.
struct Animation {
  int first;
  int last;
  double speed;
  Expression then;
};

// At a speed of 0.5 a frame stays for two steps, but a run ends on the first step that shows its
// last frame: reeling gives 162, 162, 163, 163, 164 and starts again. A held face is a run of one
// frame, over in every step and followed by itself.
Animation animation_of(Expression expression) {
  using enum Expression;
  const auto held = [expression](int frame) { return Animation{frame, frame, 0, expression}; };
  switch (expression) {
    case grin: return held(0);
    case laugh: return {0, 3, 0.5, laugh};
    case torn: return held(4);
    case jolt: return {162, 164, 0.5, jolt};
    case search: return {5, 86, 1, jolt};
    case pitch: return {87, 161, 1, jolt};
    case worm: return {165, 247, 1, jolt};
    case boil_over: return {248, 278, 0.5, jolt};
    case weep: return {279, 323, 1, jolt};
    case spin: return {324, 350, 1, jolt};
    case split:
    case split_again: return {351, 437, 1, jolt};
    case sprout: return {438, 552, 1, jolt};
    case smug: return held(553);
    case jeering: return held(554);
    case sweet: return held(555);
    case hoarding: return held(556);
    case waiting: return held(557);
    case deadly: return held(558);
    case winking: return held(559);
    case cackling: return held(2);
    case short_circuit: return {162, 164, 0.5, bewildered};
    case bewildered: return held(560);
    case afraid: return held(561);
    case reeling: return {162, 164, 0.5, reeling};
  }
  throw std::invalid_argument("no such animation");
}

// Draws by enum number, so the idles must stay together between search and sprout. split and
// split_again play the same frames, which gives that run two places in the draw.
Expression random_idle() {
  return static_cast<Expression>(
      random_int(static_cast<int>(Expression::search), static_cast<int>(Expression::sprout)));
}

/// Zompot is too big to flinch, so a blow shakes the view instead.
class obj_OMG_flower_pot_main : public Kind<obj_OMG_flower_pot_main> {
  enum Alarm { struck, jerk };

  void on_alarm(int which) override {
    if (which == struck) {
      shudder.start(view().x);
      zompot().perform(Expression::reeling);
      alarm[jerk] = Shudder::period;
    } else if (!shudder.over()) {
      shudder.jerk(view().x);
      zompot().keep_performing(Expression::reeling);
      alarm[jerk] = Shudder::period;
    } else if (gs().turn == last_turn) {
      zompot().perform(Expression::jolt);
    }
  }

  Shudder shudder;
};

}  // namespace

void obj_OMG_flower_pot_head::on_create() {
  sprite = spr_OMG_flower_pot_head;
  depth = layers::head;
  tint = colors::black;
  y = -550;

  name = tr("Zompot", "僵盆");
  hp = hp_max = 6666;
  hp_per_bar = 250;
  atk = 1;
  def = 666;
  action = true;
  main = create<obj_OMG_flower_pot_main>();

  set_box(boss_box, 1);
  gs().whoseTurn = WhoseTurn::enemy;
  own_alarm(descend) = 40;
}

void obj_OMG_flower_pot_head::perform(Expression expression) {
  image_indexs = expression;
  index = 0;
}

void obj_OMG_flower_pot_head::keep_performing(Expression expression) {
  if (image_indexs != expression) perform(expression);
}

Color obj_OMG_flower_pot_head::light() const {
  // Without the clamp, the -1 of the descent would become 255 as an unsigned byte, and the light
  // would be white instead of black.
  const auto level = static_cast<std::uint8_t>(std::max(blend, 0));
  return {level, level, level};
}

void obj_OMG_flower_pot_head::on_alarm(int which) {
  switch (which) {
    case descend: return start_descent();
    case fade_in: return brighten();
    case stop_laughing:
      destroy_all<obj_OMG_laugh_surf>();
      perform(Expression::grin);
      own_alarm(start_fight) = 30;
      break;
    case start_fight:
      action = true;
      perform(Expression::jolt);
      create<omg_flower_pot_battle_p1_player>();
      break;
  }
}

void obj_OMG_flower_pot_head::on_step() {
  if (y >= resting_y) set_speed(0);
  animate();
  // The descent ends with its music, wherever the head is by then; the next line puts it at its
  // resting height once the fade is complete.
  if (descending() && !sound_playing(mus_omg_flower_pot_battle_p1_p0)) end_descent();
  if (blend == 255) y = resting_y + (action ? 5 * std::sin(timer / 4.0) : 0);
  ++timer;
}

void obj_OMG_flower_pot_head::start_descent() {
  mm_play(mus_omg_flower_pot_battle_p1_p0);
  the<red_mask>().warning = true;
  the<obj_noise>().alpha = 0.2;
  mm_set_volume(snd_noise, 0.2);
  build_machine(position());
  set_vspeed(1);
  blend = -1;
}

void obj_OMG_flower_pot_head::end_descent() {
  blend = 0;
  destroy_all<red_mask, obj_noise>();
  mm_set_volume(snd_noise, 1);
  own_alarm(fade_in) = 1;
}

void obj_OMG_flower_pot_head::brighten() {
  if (blend < 255) {
    action = false;
    // Steps of 5 reach exactly 255 after 51 calls, which matters because on_step tests for it with
    // ==. Steps of 4 would go from 252 to 256, which light() would turn into 0, black.
    blend += 5;
    tint = light();
    for (MachinePart& part : each<MachinePart>()) part.tint = tint;
    own_alarm(fade_in) = 1;
    return;
  }
  create<obj_OMG_laugh_surf>();
  perform(Expression::laugh);
  mm_play(snd_flower_pot_laugh2);
  own_alarm(stop_laughing) = 180;
}

void obj_OMG_flower_pot_head::animate() {
  const Expression expression = image_indexs;
  const Animation run = animation_of(expression);
  frame = run.first + std::floor(index);
  // The laugh alone gives its last frame as long as the others.
  const bool over =
      expression == Expression::laugh ? index == run.last + run.speed : frame == run.last;

  if (expression == Expression::grin) view().x = 0;
  if (expression == Expression::short_circuit) {
    tint = random_color();
    view().x = index == 1 ? 5 : -5;
    if (over) frame = run.first;
  }

  // This has to come before perform, which sets index to 0; the other way round, the next run
  // would begin partway in.
  index += run.speed;
  if (over) perform(expression == Expression::jolt ? random_idle() : run.then);
}

void power_down() {
  zompot().action = false;
  zompot().perform(Expression::grin);
  zompot().tint = colors::black;
  // power_up leaves the pine's colour alone, so without this it would come back still flashing for
  // the soul.
  pine().go_white();
  show_machine(false);
}

void power_up() {
  zompot().tint = colors::white;
  show_machine(true);
}

void start_rampage() {
  power_up();
  zompot().action = true;
  zompot().perform(Expression::jolt);
}
