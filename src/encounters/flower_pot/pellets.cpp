/*
 * Moves the seeds and fireflies and settles what a seed does to the soul. The create functions set
 * heading, launch speed and delay; the take_off alarm then applies that speed, and drift() wears
 * it down. A seed that lands also drives the script, by ending its throw and resuming the
 * dialogue.
 */
#include "encounters/flower_pot/pellets.h"

#include "art/flower_pot.h"
#include "audio/battle.h"
#include "audio/core.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/flower_pot/flower_pot.h"

namespace {

constexpr double seed_cost = 5;

/// Slows, fades in, and goes once it is well off the screen.
void drift(Instance& pellet) {
  // Only forward speed is worn down here; a seed's backward speed is left to its own on_step().
  if (pellet.speed() > 0) pellet.set_speed(approach(pellet.speed(), 0, 0.2));
  if (off_screen(pellet.position(), 100)) pellet.destroy();
  pellet.alpha = approach(pellet.alpha, 1, 0.1);
}

}  // namespace

void obj_seed::on_create() {
  sprite = spr_seed;
  depth = depths::over_box;
  alpha = 0;
  set_speed(-20);
  alarm[spin] = 3;
  mm_play(snd_seed);
}

void obj_seed::on_alarm(int which) {
  if (which == take_off) return set_speed(speed_);
  // A quarter turn every three frames, so a full one takes 12.
  angle += 90;
  alarm[spin] = 3;
}

void obj_seed::on_step() {
  // Brings the opening -20 up to 0 in ten steps, after which the seed hangs still until take_off.
  if (speed() < 0) add_speed(2);
  drift(*this);
}

void obj_seed::throw_at(Point target) {
  set_heading(heading_between(position(), target));
  alarm[take_off] = 1;
}

void obj_seed::on_contact() {
  // At exactly 5 HP the seed is eaten, as paying would leave 0. With 6 it still costs 5 and leaves
  // 1.
  if (gs().hp > seed_cost) {
    hit(0);
    gs().hp -= seed_cost;
  } else {
    create<black5>(320, 240);
    mm_play(snd_eat);
    gs().hp = gs().hp_max;
    flower_pot().interrupt();
    create<obj_shaker>();
  }
  // Clearing the rest keeps a second seed of the same throw from costing HP or resuming the script
  // again.
  destroy_all<obj_seed>();
  dialog_resume(10);
}

void obj_f_firefly::on_create() {
  sprite = spr_f_firefly;
  frame_speed = 0.5;
  depth = depths::over_box;
  alpha = 0;
  mm_play(snd_seed);
}

void obj_f_firefly::on_step() { drift(*this); }

obj_seed& create_seed(Point place, double heading, double speed, int delay) {
  auto& seed = create<obj_seed>(place);
  seed.set_heading(heading);
  seed.speed_ = speed;
  seed.alarm[obj_seed::take_off] = delay;
  return seed;
}

obj_f_firefly& create_f_firefly(Point place, double heading, double speed, int delay) {
  auto& firefly = create<obj_f_firefly>(place);
  firefly.set_heading(heading);
  firefly.speed_ = speed;
  firefly.alarm[obj_f_firefly::take_off] = delay;
  return firefly;
}
