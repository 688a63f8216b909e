// The odd turns, in which the machine attacks.
#include "audio/attacks.h"
#include "audio/zompot.h"
#include "battle/battle.h"
#include "encounters/zompot/attacks.h"
#include "encounters/zompot/boss_bullets.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/save_attack.h"
#include "encounters/zompot/turns.h"

namespace {

// Checked first by every way, so a volley that comes due after the attack is over throws nothing
// and schedules nothing.
bool boss_attacks() { return is_boss_turn() && enemy_attacks(); }

/// One big ball drops from the jaw at once; the rest are a long while on their way.
void fire_balls(int volley) {
  const Temperature temperature = choose({Temperature::cold, Temperature::hot});
  flash_eyes(temperature);
  BossBullet& big = create_robot_ball(320, 240, 30, 270, temperature);
  big.set_scale(1.5);
  big.depth += 100;
  for (int pair = 0; pair < 4; ++pair) {
    const int height = random_int(0, 480);
    // At 20 pixels a frame the first volley needs 60 frames to reach the screen. Each later one is
    // fired 15 frames after the last and starts 100 pixels further out, so volleys arrive 20
    // frames apart. Both sides share a height, so the pair meets head on.
    create_robot_ball(-1200 - 100 * volley, height, 20, 0, temperature);
    create_robot_ball(1840 + 100 * volley, height, 20, 180, temperature);
  }
}

void spray_money() {
  const Point left = arm_rose(-1);
  for (int piece = 0; piece < 15; ++piece) {
    // Fifteen pieces 24 degrees apart make a full circle. The offset of 45 puts no piece exactly
    // on the soul: the nearest, piece 2, passes 3 degrees aside.
    create_money(left.x, left.y, 17.5, toward_hit_box(left) + 45 - 24 * piece);
  }
  const Point right = arm_rose(1);
  for (double aside : {30, 0, -30})
    create_money(right.x, right.y, 20, toward_hit_box(right) + aside);
}

}  // namespace

void zompot_attack::start_turn() {
  if (gs().turn == 9) create<obj_omg_surf>();
  if (gs().turn > 1) {
    rotate_cnt = 180;
    // The extras have a slot of their own, so they run alongside the attack instead of replacing
    // it.
    start(extras_slot, &zompot_attack::extras, 50);
  }
  if (is_boss_turn()) start_boss_turn();
  if (is_soul_turn()) start_soul_turn();
}

void zompot_attack::start_boss_turn() {
  set_boss_stage();
  go_on_with(any_way(Way::seeds, Way::rakes), 1);
}

// The choice waits in attack_way until dispatch reads it, so nothing else may change it during the
// pause.
void zompot_attack::go_on_with(Way way, int pause) {
  attack_way = way;
  // A dispatch that is due when the track has ended still winds the jaw up or sounds the horn,
  // though the volleys that would follow do not come.
  start(main_slot, &zompot_attack::dispatch, pause, Lasting::past_turn);
}

zompot_attack::Way zompot_attack::any_way(Way low, Way high) {
  return static_cast<Way>(random_int(static_cast<int>(low), static_cast<int>(high)));
}

// `way` must have a neighbour on both sides, so seeds and rakes call any_way instead. For balls,
// seeds comes up half the time and each of the four later ways one time in eight.
zompot_attack::Way zompot_attack::way_either_side_of(Way way) {
  const int middle = static_cast<int>(way);
  return choose({true, false}) ? any_way(Way::seeds, static_cast<Way>(middle - 1))
                               : any_way(static_cast<Way>(middle + 1), Way::rakes);
}

void zompot_attack::dispatch() {
  // The dispatch may outlast its turn, so it checks that the turn is still the boss's.
  if (!is_boss_turn()) return;
  // Each way gets its own slot, from 2 for seeds to 7 for rakes, apart from the main slot that
  // dispatch runs in.
  const int slot = first_way_slot + static_cast<int>(attack_way);
  switch (attack_way) {
    case Way::seeds: return start(slot, &zompot_attack::seed_rings, 1);
    case Way::balls:
      set_jaws(LowerJaw::State::wind_up);
      mm_play(snd_gb);
      return start(slot, &zompot_attack::robot_balls, 15);
    case Way::hammers: return start(slot, &zompot_attack::hammers, 1);
    case Way::cleaners: return start(slot, &zompot_attack::cleaners_and_notes, 1);
    case Way::money: mm_play(snd_car); return start(slot, &zompot_attack::money_fans, 10);
    case Way::rakes: return start(slot, &zompot_attack::rakes, 1);
  }
}

void zompot_attack::seed_rings() {
  if (!boss_attacks()) return;
  if (now()) aim_seed_ring();
  wait(1);
  for (int ring = 0; ring < 6; ++ring) {
    for (int seed = 0; seed < 6; ++seed) {
      if (now()) {
        const Point place = ring_center_ - polar(50, ring_angle_ + 60 * seed);
        // Seeds are made 2 frames apart, but each waits 1 frame less than the one before. Seed 0
        // leaves at frame 22 of its ring and seed 5 at 10 + 17 = 27, so they fly off one frame
        // apart.
        create_seed_omg(place.x, place.y, 25, toward_hit_box(place), 22 - seed);
      }
      wait(2);
    }
    // The next ring is fixed around where the soul is now, 6 frames before its first seed appears,
    // which leaves time to step out of it.
    if (now()) aim_seed_ring();
    wait(6);
  }
  if (now()) go_on_with(any_way(Way::balls, Way::rakes), 10);
}

void zompot_attack::aim_seed_ring() {
  ring_center_ = hit_box().position();
  ring_angle_ = random_real(0, 360);
}

void zompot_attack::robot_balls() {
  if (!boss_attacks()) return;
  for (int volley = 0; volley < 5; ++volley) {
    if (now()) fire_balls(volley);
    wait(15);
  }
  if (now()) {
    shut_eyes();
    set_jaws(LowerJaw::State::swing_back);
    // The last volley is still about 65 frames from the screen here, so the pause of 80 lets it
    // come in before the next way starts.
    go_on_with(way_either_side_of(Way::balls), 80);
  }
}

void zompot_attack::hammers() {
  if (!boss_attacks()) return;
  // The count is tested before the throw, so the run that hands over to the next way throws
  // nothing itself.
  if (repeats() == 11) return go_on_with(way_either_side_of(Way::hammers), 10);
  for (int hammer = 0; hammer < 5; ++hammer) create_hummer(random_real(0, 640));
  again(10);
}

void zompot_attack::cleaners_and_notes() {
  if (!boss_attacks()) return;
  if (repeats() == 16) return go_on_with(way_either_side_of(Way::cleaners), 24);
  create_poolcleaner(random_real(gs().top, 480));
  create_poolcleaner(random_real(gs().top, 480));
  create_phono(random_real(gs().top, 480));
  again(8);
}

void zompot_attack::money_fans() {
  if (!boss_attacks()) return;
  if (repeats() == 11) return go_on_with(way_either_side_of(Way::money), 15);
  spray_money();
  again(7);
}

void zompot_attack::rakes() {
  if (!boss_attacks()) return;
  if (repeats() == 7) return go_on_with(any_way(Way::seeds, Way::money), 1);
  for (double height : {0, 66, 132, 198}) create_rake(0, gs().bottom - height, 10, 0);
  // These rows lie halfway between those from the left, so rakes cross every 33 pixels in
  // alternating directions.
  for (double height : {33, 99, 165}) create_rake(640, gs().bottom - height, 10, 180);
  again(18);
}

void zompot_attack::extras() {
  if (!turn_track_playing()) return;
  switch (static_cast<int>(gs().turn)) {
    case 3: return save_and_rewind(150, 60);
    case 5: return turn_view();
    case 7: return save_and_rewind(100, 45);
    case 11: return save_and_rewind(50, 20);
    case 13:
      // From 100 seconds into the track no more buttons drop, and the chain ends here.
      if (sound_position(mus_omg_flower_pot_battle_p2) >= 100) return;
      drop_fight_and_item();
      return again(300);
  }
}

void zompot_attack::save_and_rewind(int period, int delay) {
  again(period);  // first, so that the save holds the next attack too
  create_save_attack(delay);
}

void zompot_attack::turn_view() {
  double& turned = view().angle;
  // Exact equality is sound only because the last branch below copies the target into the angle.
  // Without that copy the view would stop just short and never pick a new target.
  if (turned == rotate_cnt) rotate_cnt += 180;
  if (rotate_cnt - turned > 0.1) {
    // An eighth of what is left each frame: 22.5 degrees first, then less and less, so a half turn
    // takes about 57 frames.
    turned += (rotate_cnt - turned) / 8;
    again(1);
  } else {
    turned = rotate_cnt;
    again(120);
  }
}
