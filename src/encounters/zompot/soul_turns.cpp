// The even turns, each in the manner of one soul, and each with one call for help to catch.
#include "battle/battle.h"
#include "encounters/zompot/attacks.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/soul_bullets.h"
#include "encounters/zompot/throwers.h"
#include "encounters/zompot/turns.h"

namespace {

constexpr BoxEdges whole_screen_box{0, 640, 0, 480};

/// One from each side, both of one kind.
void send_pogo_pair() {
  // Picked before the loop so that both sides share it, while height and speed are drawn afresh
  // for each.
  const auto create_one = choose({create_pogo, create_cold_pogo, create_hot_pogo});
  for (const auto& [x, heading] : {std::pair{-88, 0}, {728, 180}}) {
    const double height = random_real(0, 480);
    create_one(x, height, random_real(5, 15), heading);
  }
}

}  // namespace

void zompot_attack::start_soul_turn() {
  // The turn can hold a half, which the cast drops. Odd turns match no case and start nothing
  // here. In turns 4, 8 and 12 the call for help comes from a thrower, not from the functions
  // below.
  switch (static_cast<int>(gs().turn)) {
    case 2:
      set_stage(whole_screen_box, 305);
      start(main_slot, &zompot_attack::poles, 1);
      start(side_slot, &zompot_attack::cold_rafts, 20);
      break;
    case 4:
      set_stage(whole_screen_box, 305);
      create_football_helmet(760, 1);
      create_football_helmet(-120, -1);
      start(main_slot, &zompot_attack::gloves, 10);
      break;
    case 6:
      set_stage({0, 640, 440, 480}, 460);
      start(main_slot, &zompot_attack::pogo_sticks, 1);
      break;
    case 8:
      set_stage({50, 590, 50, 280}, 180);
      create_newspaper();
      start(main_slot, &zompot_attack::puzzle_pieces, 1);
      break;
    case 10:
      set_stage(whole_screen_box, 240);
      start(main_slot, &zompot_attack::jackboxes, 1);
      break;
    case 12:
      set_stage(whole_screen_box, 240);
      create_catapult(320, 36, -1, -1, 180);
      create_catapult(320, 444, 1, 1, 0);
      break;
  }
}

void zompot_attack::poles() {
  if (!turn_track_playing()) return;
  // A pole turns by -3 a frame, so -60 in the 20 frames between waves. Starting each wave another
  // -60 on makes all poles moving this way show the same angle at any moment. The factor, the spin
  // and the delay must therefore change together.
  for (double lane : {430, 230, 30}) create_pole(-100, lane, 4, 0, -60 * repeats(), -3);
  for (double lane : {330, 130}) create_pole(740, lane, 4, 180, 60 * repeats(), 3);
  again(20);
}

void zompot_attack::cold_rafts() {
  if (gs().turn != 2 || !turn_track_playing()) return;  // no other turn takes over this slot
  // Picks from the same rows, 100 pixels apart, that the poles travel along.
  const double lane = 430 - 100 * random_int(0, 4);
  if (repeats() == 10) {
    create_act_button_s1(random_int(94, 460));
  } else {
    // Four poles start 10 pixels behind one another at equal speed and so travel as one raft.
    for (int pole = 0; pole < 4; ++pole) create_cold_pole(-10 * pole, lane, 15, 0, 0, 0);
  }
  again(30);
}

void zompot_attack::gloves() {
  if (!turn_track_playing()) return;
  const double spin = choose({-4, 4});
  // One target and one spin serve all six gloves, so the ring, with plain and hot 60 degrees apart
  // in turn, rotates as a whole about where the soul was.
  const Point target = hit_box().position();
  for (double facing : {0, 120, 240}) create_football_glove(target.x, target.y, facing, spin);
  for (double facing : {60, 180, 300}) create_hot_football_glove(target.x, target.y, facing, spin);
  again(45);
}

void zompot_attack::pogo_sticks() {
  if (!turn_track_playing()) return;
  // On this beat the button takes the place of the four pogos, entering from the same distance
  // outside as they do.
  if (repeats() == 12) {
    const bool from_left = random_int(0, 2) == 0;
    create_act_button_s3(from_left ? -88 : 728, random_real(0, 480), 5, from_left ? 0 : 180);
  } else {
    send_pogo_pair();
    send_pogo_pair();
  }
  again(15);
}

void zompot_attack::puzzle_pieces() {
  if (!turn_track_playing()) return;
  // The same matching as for the poles: -5 a frame over 60 frames gives the -300 between waves.
  for (double lane : {422, 190}) create_puzzle(-116, lane, 4, 0, -300 * repeats(), -5);
  for (double lane : {306, 74}) create_puzzle(756, lane, 4, 180, 300 * repeats(), 5);
  again(60);
}

void zompot_attack::jackboxes() {
  if (!turn_track_playing()) return;
  const double inward = random_real(0, 360);
  // 400 is half the diagonal of a 640 by 480 screen, so a box starts at a corner or beyond the
  // edge, heading for the centre.
  const Point from = screen_center - polar(400, inward);
  if (repeats() == 30) {
    create_act_button_s5(from.x, from.y, 25, inward);
  } else {
    // Must be a whole number above 8 for the box to open. At about 28 it stops near the centre;
    // slower ones fall short and faster ones run past.
    const int speed = random_int(10, 35);
    const auto create_one = choose({create_jackbox, create_hot_jackbox});
    create_one(from.x, from.y, speed, inward);
  }
  again(10);
}
