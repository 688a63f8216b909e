// Turn 9: everything at once, until the stage spins away into the dark.
#include "encounters/marigold/attacks/attacks.h"
#include "encounters/marigold/attacks/repertoire.h"
#include "encounters/marigold/show/stage.h"

using namespace repertoire;

namespace {

// Steps of the finale.
constexpr int rainbows_begin = 35;
constexpr int spin_begins = 40;
constexpr int last_step = 60;

/// Two pairs of blasters that close like scissors.
void scissor_blasters(int step) {
  for (double heading : {110 + 7 * step, 250 - 7 * step, 290 + 7 * step, 70 - 7 * step}) {
    const Point at = screen_center - polar(200, heading);
    create_gun_blaster(at.x, at.y, heading, 20, 0.5);
  }
}

void stray_sword() {
  const double x = random_int(0, screen_width);
  const double y = random_int(0, screen_height);
  const double angle = any_angle();
  create_sword(x, y, angle, choose({1, -1}), 10);
}

}  // namespace

void marigold_attack::finale() {
  constexpr Point turrets[] = {{100, 240}, {540, 240}, {320, 100}, {320, 380}};

  if (now()) {
    set_scene({-2, 642, -2, 482});
    turn_soul_red();
    for (Point at : turrets) create_gun_shot(at.x, at.y, 4, 2, 15, 10);
    start(late_slot, &marigold_attack::fireworks, 20);
  }
  wait(20);
  for (int step = 0; step < 20; ++step) {
    if (now()) scissor_blasters(step);
    wait(3);
  }
  wait(60);
  for (int step = 21; step < spin_begins; ++step) {
    if (now()) stray_sword();
    if (now() && step >= rainbows_begin) create_rainbow(hit_box().x, 480, 0, 20, -20);
    wait(15);
  }
  if (now()) {
    rotate_tmp = 0;
    start(stage_slot, &marigold_attack::spin_stage, 1);
  }
  wait(1);
  // These steps only count, and so hurry the fireworks and the spin.
  for (int step = spin_begins + 1; step < last_step; ++step) wait(5);
}

/// The left shell walks down the screen and back up, and the right one the other way.
void marigold_attack::fireworks() {
  const double walked = 80 * (4 - std::abs(repeats() % 9 - 4));
  create_stormstar(100, 80 + walked, 0, 20, 10, 20, any_angle());
  create_stormstar(540, 400 - walked, 180, 20, 10, 20, any_angle());
  if (attack_cnt < last_step) again(last_step - std::max(attack_cnt, spin_begins));
}

void marigold_attack::spin_stage() {
  if (now() && attack_cnt < last_step) {
    view().angle += rotate_tmp;
    rotate_tmp += 0.1;
    again(1);
  }
  wait(1);
  if (now()) {
    if (repeats() == 0) create<black7>(320, 240);
    view().angle += rotate_tmp;
    again(1);
  }
}
