/*
 * Starts the Peashooter's attacks: one method for each turn from -1 to 16 except 0, and one shared
 * answer to an ACT or an ITEM. start_turn clears leftover suns and centres the soul before it
 * hands over to the turn's method. counter_attack repeats itself until gs().item_attack_cnt,
 * filled beforehand, has run down to 0.
 */
#include "encounters/peashooter/turns/attacks.h"

#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

void peashooter_attack::start_turn() {
  destroy_all<obj_sun_normal, obj_hot_sun_normal>();
  soul().move_to(arena_center);
  switch (static_cast<int>(gs().turn)) {
    case -1: return play(&Self::greeting);
    case 1: return play(&Self::floor_and_ceiling);
    case 2: return play(&Self::cold_lanes);
    case 3: return play(&Self::swing_and_springs);
    case 4: return play(&Self::wall_to_wall);
    case 5: return play(&Self::pea_duel);
    case 6: return play(&Self::platform_course);
    case 7: return play(&Self::whole_pod);
    case 8: return play(&Self::rekindled);
    case 9: return play(&Self::hot_floor);
    case 10: return play(&Self::sun_shower);
    case 11: return play(&Self::fairground);
    case 12: return play(&Self::too_fast);
    case 13: return play(&Self::unseen);
    case 14: return play(&Self::brothers_barrage);
    case 15: return play(&Self::brothers_farewell);
    case 16: return play(&Self::all_hands, last_turn_slot);
  }
}

void peashooter_attack::start_counter_attack() {
  set_box(wide_box, 10);
  turn_soul_red();
  if (gs().phase == 2) turn_soul_blue_down();
  // Ten volleys, 20 apart. The parity of the count also picks the direction, so an even start
  // throws the soul down first.
  gs().item_attack_cnt = 10;
  start(counter_slot, &Self::counter_attack, 10);
}

/// Throws the soul from floor to ceiling and back, with a gap to reach each time.
void peashooter_attack::counter_attack() {
  if (gs().item_attack_cnt == 0) {
    turn_soul_red();
    return my_turn_in(1);
  }
  const bool sunflower_helps = gs().turn == 8 || gs().turn == 9;
  if (sunflower_helps) create_sunbeam(soul().x, soul().y, random_real(0, 360), 10);

  const bool down = gs().item_attack_cnt % 2 == 0;
  down ? fall_down() : fall_up();
  for (int row = 0; row < 5; ++row) {
    if (row == (down ? 3 : 1)) continue;
    plain(130, from_top(row), 0, 12);
    plain(510, from_top(row), 180, 12);
  }
  for (int i = 0; i < 4; ++i) {
    // Thrown down, the soul meets hot peas in rows 0 to 3 and finds row 4 free; thrown up, they
    // fill rows 1 to 4 and row 0 is free.
    down ? hot(540, from_top(i), 180, 22) : hot(100, from_top(i + 1), 0, 22);
  }
  --gs().item_attack_cnt;
  again(20);
}
