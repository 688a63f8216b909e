// Turns 12 to 15: two tricks played on the soul, and the brothers.
#include "encounters/peashooter/imitate/devices.h"
#include "encounters/peashooter/imitate/shots.h"
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

/// `count` headings spread evenly round from `first`.
std::vector<double> star(double first, int count) {
  // Five from 12 gives 12, 84, 156, 228 and 300. Headings are not wrapped, so a late one may pass
  // 360.
  std::vector<double> headings;
  for (int i = 0; i < count; ++i) headings.push_back(first + 360.0 * i / count);
  return headings;
}

/// The first four wait for each other, and go off together with the fifth volley.
void converging_blasters(int step) {
  // unseen() calls this every 25, so step 1 waits 225 from time 25, step 3 waits 175 from time 75,
  // and step 9 waits 25 from time 225: they all come due at 250. Another interval there breaks the
  // sum.
  if (step % 2 == 0) return;
  if (step < 9) return blaster({soul().x, 240}, 270, 250 - 25 * step, 0.3, slide_in);
  for (double heading : star(random_real(0, 360), 4)) {
    blaster_at(soul().position(), 200, heading, 25, 0.3, slide_in);
  }
}

void close_wall(int step) {
  if (step % 16 == 0) hot(135, 349, 0, 10, with_sound);
  if (step % 16 == 8) hot(135, 375, 0, 10, with_sound);
  // The 45 calls, steps 27 to 71, bring this side from 480 to 300, which is the right edge of the
  // box that unseen() sets next.
  gs().right -= 4;
}

/// All three brothers at once. `c` runs from -1.
void barrage(int c) {
  // In C++ -1 % 20 is -1, which is below 3, so sights appear at c = -1 as well as at 0, 1 and 2,
  // and again from 20 to 22. The cones and the repeas need a remainder of 0 and begin at c = 0.
  if (c % 20 < 3) create_front_sight(soul().position(), star(random_real(0, 360), 3));
  if (c % 40 == 0) {
    for (int ring = 0; ring < 2; ++ring) create_ice_cone(Point(random_int(190, 450), 420), 0);
  }
  if (c % 6 == 0) {
    const Repea sort = choose({Repea::whole, Repea::split});
    // The lanes are 258, 310 and 362. Multiples of 12 enter from the left, the other multiples of
    // 6 from the right.
    const double y = 258 + 52 * random_int(0, 2);
    c % 12 == 0 ? create_repea(-50, y, 0, sort) : create_repea(690, y, 180, sort);
  }
}

void cones_from_below() {
  for (double x : {0, 160, 320, 480, 640}) create_ice_cone({x, 460}, 0);
}

}  // namespace

/// Turn 12.
void peashooter_attack::too_fast() {
  if (now()) {
    turn_soul_red();
    set_box(wide_box, 10);
    create<obj_speed_up>(arena_center);
  }
  wait(15);
  if (now()) {
    for (int j = 0; j < 20; ++j) {
      // The sine repeats after ten columns, so the twenty make two waves, and the opening stays 60
      // high throughout.
      const double bend = 39 * std::sin(pi * j / 5);
      gapped_column(plain, 465 + pitch * j, 290 + bend, 350 + bend, 4, 180, 9);
    }
  }
  wait(20);
  if (now()) blaster({170, 322}, 0, 35, 1, slide_in);
  wait(55);
  if (now()) set_box(square_box, 10);
  wait(15);
  if (now()) {
    // Neighbours stand 26 apart but for 316 and 353, whose 37 is the way through. The next volley
    // leaves the same width between lanes 265 and 302.
    for (double column : {264, 290, 316, 379, 353}) hot(column, 240, 270, 10, with_sound);
  }
  wait(10);
  if (now()) {
    for (double lane : {380, 354, 328, 302, 265}) hot(239, lane, 0, 10, with_sound);
  }
  wait(20);
  if (now()) {
    black_time(2);
    blaster(Point(choose({288, 356}), 240), 270, 15, 1, still);
    blaster(Point(239, choose({286, 354})), 0, 15, 1, still);
    for (double heading : star(random_real(0, 360), 8)) {
      blaster_at(middle, 150, heading, 15, 0.25, still);
    }
  }
  wait(25);
  if (now()) set_box(wide_box, 10);
  wait(10);
  // Counting from 7 puts the beams at 9, 12 and 15, so they join the third, sixth and ninth of ten
  // columns.
  for (int step = 7; step <= 16; ++step) {
    if (now()) {
      if (step % 3 == 0) blaster({170, 322}, 0, 15, 1, slide_in);
      const double gap = random_int(292, 352);
      gapped_column(hot, 175, gap - 20, gap + 20, 4, 0, 3);
    }
    wait(22);
  }
  if (now()) {
    for (auto& pad : each<obj_speed_up>()) pad.vanish_in(60);
    end_turn(60);
  }
}

/// Turn 13.
void peashooter_attack::unseen() {
  if (now()) {
    turn_soul_red();
    create<obj_invisi>(arena_center);
    set_box(wide_box, 10);
    // Runs in its own slot beside this sequence, and stops by itself once attack_cnt reaches 12.
    start(stream_slot, &Self::cold_border, 1);
  }
  wait(15);
  for (int step = 0; step < 10; ++step) {
    if (now()) {
      converging_blasters(step);
      plain(175, 296, 0, 5, with_sound);
      plain(175, 348, 0, 5);
      plain(465, 322, 180, 5);
    }
    wait(25);
  }
  if (now()) set_box(216, 424, 281, 364, 10);
  for (int step = 10; step < 25; ++step) {
    if (now()) {
      // Fifteen rounds take 15 off the vertical speed and bend the plain peas upward, while the
      // cold border keeps its course.
      for (auto& pea : each<obj_pea_normal>()) pea.set_vspeed(pea.vspeed() - 1);
    }
    wait(1);
  }
  if (now()) destroy_all<obj_cold_pea_normal, obj_pea_normal>();
  wait(20);
  if (now()) {
    black_time(2);
    delete_attack();
    set_box(150, 480, 334, 390);
    // Between the two columns of peas made next, at 405 and 465. Their speed of 4 equals the pace
    // at which close_wall brings in the right side, so the soul has to travel left with them.
    soul().x = 430;
  }
  wait(2);
  if (now()) {
    turn_soul_red();
    for (int i = 0; i < 4; ++i) plain(465, from_floor(i), 180, 4);
    for (int i = 0; i < 5; ++i) plain(405, from_floor(i), 180, 4);
  }
  for (int step = 27; step <= 71; ++step) {
    if (now()) close_wall(step);
    wait(1);
  }
  if (now()) set_box(150, 300, 255, 390, 10);
  wait(35);
  if (now()) {
    // Row 2 from the floor stays open here, and row 3 in the hot volley that follows, so the soul
    // must change lanes in between.
    for (int i : {0, 1, 3, 4}) cold(135, from_floor(i), 0, 12, with_sound);
  }
  wait(10);
  if (now()) {
    for (int i : {0, 1, 2, 4}) hot(315, from_floor(i), 180, 12, with_sound);
  }
  wait(25);
  if (now()) {
    turn_soul_red();
    for (auto& veil : each<obj_invisi>()) veil.vanish_in(1);
  }
  wait(30);
  if (now()) {
    peashooter().frame = glaring;
    // Row 13 has more entries after its attack, so the turn hands back to the dialog here and does
    // not call end_turn.
    dialog_resume_at(after_wordless, 1);
  }
}

/// Until the box has begun to shrink.
void peashooter_attack::cold_border() {
  if (attack_cnt >= 12) return;
  // Each of the four peas is set back by this much against its own heading, so all the files are
  // lengthened alike.
  const double back = stagger(16, repeats());
  cold(175 - back, 375, 0, 5);
  cold(465 + back, 270, 180, 5);
  cold(205, 240 - back, 270, 5);
  cold(435, 405 + back, 90, 5);
  again(2);
}

/// Turn 14.
void peashooter_attack::brothers_barrage() {
  if (now()) {
    turn_soul_red();
    set_box(square_box, 10);
  }
  wait(15);
  for (int step = 0; step < 10; ++step) {
    // Five headings lie 72 apart and turn by 12 a step, so step 6 repeats the directions of step
    // 0.
    if (now()) create_front_sight(middle, star(12 * step, 5));
    wait(3);
  }
  if (now()) {
    for (Point at : {Point{220, 240}, Point{420, 240}}) create_ice_cone(at, toward_soul(at));
  }
  wait(35);
  // Drawn once, before the three passes, and kept in a member so that they all read the same draw.
  // Each of the 18 headings then fires in exactly one pass.
  if (now()) draw_sight_groups();
  for (int group = 0; group < 3; ++group) {
    for (int i = 0; now() && i < std::ssize(bullet_list); ++i) {
      const double heading = 20 * i;
      if (bullet_list[i] == group) create_front_sight(middle - polar(150, heading), {heading});
    }
    wait(group < 2 ? 6 : 30);
  }
  if (now()) set_box(190, 450, 230, 390, 10);
  wait(10);
  for (double spread : {0, 30, 60}) {
    if (now()) {
      create_ice_cone({320 - spread, 420}, 0);
      if (spread > 0) create_ice_cone({320 + spread, 420}, 0);
    }
    wait(5);
  }
  for (int c = -1; c <= 120; ++c) {
    if (now()) barrage(c);
    wait(3);
  }
  if (now()) end_turn(120);
}

/// At random, but so that the first group never has more than seven.
void peashooter_attack::draw_sight_groups() {
  std::array<int, 3> drawn{};
  for (int& group : bullet_list) {
    // With seven in group 0 and seven in group 1, the four left over all go to group 2. While
    // group 0 is still open, though, the other two may grow past seven.
    group = drawn[0] <= 6 ? random_int(0, 2) : drawn[1] <= 6 ? random_int(1, 2) : 2;
    ++drawn[group];
  }
}

/// Turn 15.
void peashooter_attack::brothers_farewell() {
  if (now()) {
    turn_soul_red();
    set_box(262, 378, 190, 390, 10);
    // Three waves from this slot, at 10, 60 and 110, cross the first rounds of sights below.
    start(stream_slot, &Self::repeas_up_and_down, 10);
  }
  wait(10);
  for (int round = 0; round < 4; ++round) {
    if (now()) create_front_sight(soul().position(), star(0, 8));
    for (int pair = 0; pair < 4; ++pair) {
      wait(3);
      if (now()) {
        // The soul's height is read anew for each pair, so the four pairs of a round follow it.
        create_front_sight({283, soul().y}, {0});
        create_front_sight({357, soul().y}, {180});
      }
    }
    wait(40);
  }
  if (now()) {
    set_box(square_box, 10);
    create_front_sight({269, 322}, {0, 15, 335});
  }
  wait(3);
  if (now()) create_front_sight({374, 322}, {180, 165, 195});
  wait(3);
  if (now()) create_front_sight({320, 270}, {285, 275, 265, 255});
  wait(3);
  if (now()) create_front_sight({320, 375}, {105, 95, 85, 75});
  wait(3);
  if (now()) {
    for (Point corner : {Point{269, 375}, Point{374, 375}}) {
      const double aim = toward_soul(corner);
      create_front_sight(corner, {aim, aim - 15, aim + 15});
    }
  }
  wait(3);
  if (now()) create_ice_cone(middle, 0);
  wait(50);
  if (now()) create_repea(320, 530, 90, Repea::whole);
  wait(10);
  if (now()) cones_from_below();
  wait(15);
  if (now()) set_box(wide_box, 10);
  for (int volley = 0; volley < 7; ++volley) {
    if (now()) {
      if (volley == 5) cones_from_below();
      create_repea(690, 322, 180, Repea::split);
      for (double lane : {274, 370}) create_repea(690, lane, 180, Repea::whole);
    }
    // The last volley gets 85 in place of 25 before the box closes in and the remaining repeas and
    // cones are destroyed.
    wait(volley < 6 ? 25 : 85);
  }
  if (now()) {
    black_time(2);
    set_box(282, 358, 284, 360);
    destroy_all<obj_repea, obj_ice_cone>();
  }
  for (int shot = 0; shot < 10; ++shot) {
    if (now()) {
      const double column = 297 + 23 * random_int(0, 2);
      // One of nine points, 23 apart, with columns 297, 320 and 343 and rows 299, 322 and 345. The
      // decimal point in 299.0 keeps the sum a double inside the braces.
      create_front_sight({column, 299.0 + 23 * random_int(0, 2)}, star(0, 4));
    }
    wait(5);
  }
  if (now()) {
    for (double heading : star(0, 8)) create_ice_cone(middle - polar(130, heading), 0);
  }
  wait(20);
  if (now()) set_box(square_box, 10);
  wait(90);
  if (now()) {
    peashooter().frame = glaring;
    dialog_resume_at(after_wordless, 1);
  }
}

void peashooter_attack::repeas_up_and_down() {
  // Waves 0 and 2 come from above and wave 1 from below, and the fourth call ends the stream.
  if (repeats() == 3) return;
  const bool from_above = repeats() % 2 == 0;
  for (double column : {294, 346}) {
    create_repea(column, from_above ? -50 : 530, from_above ? 270 : 90, Repea::split);
  }
  again(50);
}
