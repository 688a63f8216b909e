// Turns -1 to 3.
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/set_pieces.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

/// Two slanted walls, a cold and a hot one, come down through the box's upper corners.
void crossed_diagonals() {
  // Counting from 1 leaves the centre of each wall empty. The walls move at right angles to their
  // own slant and at the same speed, so the two gaps meet: both centres travel 87.5 across and
  // 87.5 down, to (321.5, 342.5).
  for (int i = 1; i <= 5; ++i) {
    for (int way : {1, -1}) {
      const Point at = Point{234, 255} + polar(way * pitch * i, 45);
      cold(at.x, at.y, 315, 10);
    }
    for (int way : {1, -1}) {
      const Point at = Point{409, 255} + polar(way * pitch * i, 315);
      // Only one of each pair carries the sound, so the hot wall asks for five sounds and not ten.
      hot(at.x, at.y, 225, 10, way < 0 ? with_sound : SpawnFlags{});
    }
  }
}

}  // namespace

/// Turn -1, before the player has had a turn.
void peashooter_attack::greeting() {
  if (now()) {
    fall_down();
    peashooter().kindle_eyes();
  }
  wait(10);
  if (now()) {
    // Three rows from the top and the lane along the floor are filled from both sides, which
    // leaves the opening just above the floor lane.
    for (int i = 0; i < 3; ++i) {
      plain(239, from_top(i), 0, 15);
      plain(404, from_top(i), 180, 15);
    }
    plain(239, 375, 0, 15);
    plain(404, 375, 180, 15, with_sound);
  }
  wait(12);
  if (now()) fall_up();
  wait(12);
  if (now()) {
    for (int i = 0; i < 3; ++i) plain(404, from_top(i), 180, 15, with_sound);
  }
  wait(15);
  if (now()) {
    turn_soul_red();
    for (int j = 0; j < 3; ++j) {
      gapped_column(plain, 404 + pitch * j, 244 + 10 * j, 296 + 10 * j, 5, 180, 5);
    }
  }
  wait(7);
  if (now()) {
    // The lane in the middle is left out. These peas start at 165 and not at 239, so at speed 15
    // they come in about 5 frames later.
    for (double lane : {270, 375, 296, 349}) cold(165, lane, 0, 15);
  }
  wait(23);
  if (now()) {
    for (int i = 0; i < 4; ++i) hot(165, from_floor(i), 0, 15, with_sound);
  }
  wait(15);
  if (now()) {
    fall_down();
    crossed_diagonals();
  }
  wait(15);
  if (now()) {
    fall_left();
    // One group builds down from 245 and the other up from 400, so the opening stays between them,
    // in the middle of the wall.
    for (int i = 0; i < 3; ++i) {
      plain(404, 245 + pitch * i, 180, 15);
      plain(404, 400 - pitch * i, 180, 15, with_sound);
    }
  }
  wait(15);
  if (now()) {
    turn_soul_blue_right();
    set_box(254, 616, 255, 390, 7);
  }
  wait(3);
  if (now()) {
    for (int j = 0; j < 7; ++j) {
      gapped_column(plain, 640 + pitch * j, 323 - sweep(j, 10), 375 - sweep(j, 10), 5, 180, 10);
    }
  }
  wait(30);
  if (now()) {
    fall_right();
    set_box(right_square, 10);
  }
  wait(10);
  if (now()) {
    for (int i = 0; i < 3; ++i) hot(450, from_top(i), 0, 15);
    plain(601, 240, 270, 15, with_sound);
  }
  wait(10);
  if (now()) {
    for (int i = 0; i < 3; ++i) {
      hot(450, from_floor(i), 0, 15);
      plain(496 + pitch * i, 405, 90, 15, with_sound);
    }
  }
  wait(25);
  // This step repeats until the left edge is no longer beyond 256. The now() below has to be false
  // after again(1), or the box would jump home on the first pass.
  if (now() && gs().left > 256) slide_box_home();
  if (now()) {
    // The slide moves by 2 at a time and stops at 256 or less, so the exact edges are set here.
    gs().left = square_box.left;
    gs().right = square_box.right;
    start(stream_slot, &Self::parting_shot, 30);
    dialog_resume_at(after_greeting, 80);
  }
}

/// One frame of it, through two winding corridors that cross.
void peashooter_attack::slide_box_home() {
  gs().left -= 2;
  gs().right -= 2;
  if (repeats() == 0) turn_soul_red();
  if (attack_cnt % 3 == 0) {
    const double bend = 15 * std::sin(attack_cnt / 10.0);
    gapped_column(plain, 640, 296 + bend, 348 + bend, 5, 180, 13);
    for (int i = 0; i < 5; ++i) {
      // The peas fall at heading 240 and drift left, about 47 by the time they drop from 240 to
      // 322. The hole therefore starts right of the box's centre, between 67 and 119 from its left
      // edge. It is measured from the moving edge, so it travels with the box.
      plain(gs().left + 67 + bend - pitch * i, 240, 240, 13);
      plain(gs().left + 119 + bend + pitch * i, 240, 240, 13, with_sound);
    }
  }
  again(1);
}

void peashooter_attack::parting_shot() {
  // There is no again() here, so this runs once for each start().
  black_time(3);
  blaster({270, 240}, 270, 15, 1, still);
  blaster({370, 240}, 270, 15, 1, still);
  blaster({220, 270}, 340, 15, 1, still);
  blaster({420, 270}, 200, 15, 1, still);
}

/// Turn 1: one pattern twice, the second time upside down, and then a ride.
void peashooter_attack::floor_and_ceiling() {
  if (now()) {
    turn_soul_red();
    set_box(wide_box, 10);
  }
  wait(10);
  for (bool up : {false, true}) {
    // Both halves run the same code, mirrored: rows are counted from the side opposite the soul's
    // footing, and 375 and 270 swap places. The blaster at 358 or 288 and the sign of the bend
    // follow the same rule.
    const auto overhead = up ? from_floor : from_top;
    const double underfoot = up ? 270 : 375;

    if (now()) up ? turn_soul_blue_up() : turn_soul_blue_down();
    beat(30);
    if (now()) {
      // The hot peas start 104 nearer than the plain ones at the same speed, so they arrive about
      // 9 frames sooner. The soul has to clear them and then keep low, as the four plain rows
      // leave only its own lane open.
      hot(140, underfoot, 0, 12);
      hot(500, underfoot, 180, 12);
      for (int i = 0; i < 4; ++i) {
        plain(36, overhead(i), 0, 12);
        plain(604, overhead(i), 180, 12);
      }
    }
    beat(10);
    if (now()) blaster({170, up ? 288.0 : 358.0}, 0, 15, 1, slide_in);
    beat(45);
    if (now()) {
      for (int i = 0; i < 4; ++i) cold(480, overhead(i), 180, 16, with_sound);
      for (int j = 0; j < 4; ++j) {
        const double bend = up ? -sweep(j, 6) : sweep(j, 6);
        gapped_column(plain, 150 - pitch * j, 295 + bend, 350 + bend, 5, 0, 10);
      }
    }
    wait(25);
  }
  if (now()) {
    fall_down();
    create<obj_peashooter_attacker0>();
    start(stream_slot, &Self::conveyors, 25);
  }
  // The steps below wait for a resume and not for a set time, while conveyors() keeps firing on
  // its own.
  wait_for_resume();
  for (int step = 3; step <= 7; ++step) {
    if (now()) {
      for (int i = 1; i <= 3; ++i) {
        // Odd steps send rows 1 and 3, even steps row 2, so the rows alternate over five volleys.
        if (i % 2 == step % 2) plain(470, from_top(i), 180, 10, with_sound);
      }
    }
    wait(10);
  }
  if (now()) end_turn(40);
}

void peashooter_attack::conveyors() {
  // At speed 10 and a firing every 2 frames, peas from a fixed start would be 20 apart. The start
  // is moved outward on both sides to widen that.
  const double back = stagger(6, repeats());
  plain(170 - back, 270, 0, 10);
  plain(470 + back, 375, 180, 10);
  again(2);
}

/// Turn 2.
void peashooter_attack::cold_lanes() {
  if (now()) {
    turn_soul_red();
    set_box(square_box, 10);
  }
  wait(10);
  if (now()) blaster({320, 230}, 270, 45, 1.5, slide_in);
  wait(6);
  if (now()) {
    black_time(2);
    for (int i = 0; i < 4; ++i) hot(450, from_floor(i), 180, 17, with_sound);
  }
  wait(10);
  if (now()) {
    // Row 1 is the opening. The hot volley before it filled four rows from the floor, so the soul
    // has to shift between the two.
    for (int i : {0, 2, 3, 4}) plain(190, from_top(i), 0, 17, with_sound);
  }
  wait(15);
  if (now()) {
    black_time(2);
    // The blasters stand outside the box and face away from it. None stands straight above or
    // below.
    for (double away : {45, 135, 180, 225, 315, 360}) {
      blaster(middle + polar(120, away), away, 7, 1, still);
    }
    start(stream_slot, &Self::weave, 42);
  }
  wait(42);
  for (int volley = 0; volley < 8; ++volley) {
    if (now()) {
      // One draw serves all three lanes, so a volley covers a single half: -1 gives 307 as its
      // innermost lane, 1 gives 333.
      const int half = choose({-1, 1});
      for (int i = 0; i < 3; ++i) {
        const double lane = 320 + half * (13 + pitch * i);
        create_sun_warning(lane, 0, 270, 20);
        // From -45 to the top of the box at 255 is 300, which takes 20 frames at speed 15, as long
        // as the warning is given.
        cold(lane, -45, 270, 15);
      }
    }
    wait(40);
  }
  if (now()) end_turn(30);
}

/// Until the last lanes are warned of.
void peashooter_attack::weave() {
  // attack_cnt follows the steps of cold_lanes(), so this limit has to change if a wait() is added
  // there.
  if (attack_cnt > 11) return;
  for (int i = 0; i < 5; ++i) {
    const bool from_left = i % 2 == 0;
    plain(from_left ? 239 : 404, from_top(i), from_left ? 0 : 180, 6, with_sound);
  }
  again(20);
}

/// Turn 3.
void peashooter_attack::swing_and_springs() {
  if (now()) {
    fall_down();
    set_box(wide_box, 10);
    start(stream_slot, &Self::leftward_belts, 10);
  }
  wait(10);
  if (now()) create<obj_peashooter_attacker1>();
  wait(5);
  if (now()) {
    for (double lane : {365, 280}) blaster({470, lane}, 180, 10, 1, slide_in);
  }
  wait(25);
  if (now()) {
    for (int column = 190; column <= 460; column += 45) hot(column, 240, 270, 14, with_sound);
  }
  wait(15);
  for (int wall = 0; wall < 3; ++wall) {
    if (now()) create<obj_peashooter_attacker3>();
    wait(10);
  }
  // This pause is a step of its own although nothing happens in it. Merging it into the loop's
  // last wait() would shift the count that leftward_belts() tests.
  wait(15);
  if (now()) create<obj_peashooter_attacker4>();
  wait(7);
  if (now()) {
    // The lowered ceiling at 285 leaves the upper belt's lane, 270, outside the box, so the soul
    // can be thrown up without landing in it.
    set_box(190, 450, 285, 390, 10);
    fall_up();
    for (auto& swing : each<obj_peashooter_attacker1>()) swing.let_go();
  }
  wait(15);
  if (now()) set_box(wide_box, 10);
  wait(25);
  if (now()) {
    turn_soul_red();
    for (int i = 0; i < 3; ++i) plain(600, from_top(i), 180, 15, with_sound);
  }
  wait(20);
  if (now()) {
    for (int away = 0; away < 360; away += 45) {
      // The eight blasters stand around the soul's present position and face outward, so the beams
      // lead away from the ring.
      blaster(soul().position() + polar(50, away), away, 20, 0.5, slide_in);
    }
    // Drawn once and kept in a member, because the four blasters that follow are fired in separate
    // steps and must all go the same way: 320, 360, 400, 440 for 1, or 320 down to 200 for -1.
    side = choose({-1, 1});
  }
  wait(20);
  for (int i = 0; i < 4; ++i) {
    if (now()) blaster({320.0 + 40 * i * side, 240}, 270, 6, 0.5, slide_in);
    wait(4);
  }
  if (now()) end_turn(40);
}

/// The upper one stops before the soul is thrown to the ceiling.
void peashooter_attack::leftward_belts() {
  const double start_x = 470 + stagger(6, repeats());
  // Only the upper belt has a limit. The lower one goes on firing through again().
  if (attack_cnt < 8) plain(start_x, 270, 180, 10);
  plain(start_x, 375, 180, 10);
  again(2);
}
