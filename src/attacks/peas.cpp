/*
 * Defines how peas look, move and hurt. Each small kind calls ripen when created, and the create
 * functions differ only in the kind they launch. The giant pea has its own contact rule, which
 * drains the soul but stops short of zero, and reports to two hooks that a battle may override.
 */
#include "attacks/peas.h"

#include "art/attacks.h"
#include "audio/battle.h"
#include "battle/hit.h"
#include "battle/soul.h"
#include "battle/turns.h"
#include "core/core.h"

void Pea::ripen(Temperature to) {
  temperature = to;
  switch (to) {
    case Temperature::plain: sprite = spr_pea_normal; break;
    case Temperature::hot: sprite = spr_hot_pea_normal; break;
    case Temperature::cold: sprite = spr_cold_pea_normal; break;
  }
  depth = depths::inside_box;
  swept = true;
}

void Pea::on_contact() {
  // Plain and hot peas simply hurt. A cold one hurts here only during an enemy attack; at other
  // times it just exposes the hit-box to cold.
  if (temperature != Temperature::cold) return hurt();
  if (!enemy_attacks()) return hit_box().expose_to(temperature);
  hurt();
  if (gs().hot) destroy();  // it melts
}

void obj_cold_pea_normal::on_collide() {
  if (touches(soul())) hit(1);
}

void BrakingPea::on_step() {
  // Speed 10 goes 8, 6, 4 and stays there; speed 5 goes to 3.
  if (speed() > 4) add_speed(-2);
}

Pea& create_pea_normal(double x, double y, double heading, double speed, SpawnFlags flags) {
  return launch<obj_pea_normal>({x, y}, heading, speed, flags);
}

Pea& create_hot_pea_normal(double x, double y, double heading, double speed, SpawnFlags flags) {
  return launch<obj_hot_pea_normal>({x, y}, heading, speed, flags);
}

Pea& create_cold_pea_normal(double x, double y, double heading, double speed, SpawnFlags flags) {
  return launch<obj_cold_pea_normal>({x, y}, heading, speed, flags);
}

Pea& create_pea_speed_down(double x, double y, double heading, double speed, SpawnFlags flags) {
  return launch<obj_pea_speed_down>({x, y}, heading, speed, flags);
}

Pea& create_hot_pea_speed_down(double x, double y, double heading, double speed, SpawnFlags flags) {
  return launch<obj_hot_pea_speed_down>({x, y}, heading, speed, flags);
}

Pea& create_cold_pea_speed_down(double x, double y, double heading, double speed,
                                SpawnFlags flags) {
  return launch<obj_cold_pea_speed_down>({x, y}, heading, speed, flags);
}

void obj_pea_large::on_create() {
  sprite = spr_pea_large;
  depth = depths::over_box;
  set_scale(10);
  set_speed(10);
}

void obj_pea_large::on_step() { y = random_int(320, 324); }

// Its own sprite would be a heap of blocks at this scale.
void obj_pea_large::on_draw() { draw_sprite(spr_pea_large_skin, x, y, {.alpha = alpha}); }

void obj_pea_large::on_contact() {
  // At 1 HP or less, hit() is passed over and HP is set to 0.01, so this contact cannot bring it
  // to zero.
  if (!at_most(gs().hp, 1)) {
    hit(1);
  } else {
    gs().hp = 0.01;
    mm_play(snd_hurt);
    on_soul_holding_on();
  }
  // From 10 the speed falls by 2 in each frame of contact down to 0, and is then held at 0.1, so
  // the pea still creeps on.
  set_speed(at_most(speed(), 0.1) ? 0.1 : speed() - 2);
  on_grinding(++hit_time);
}
