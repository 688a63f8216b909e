// Turns 4 to 7.
#include "audio/battle.h"
#include "audio/peashooter.h"
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/set_pieces.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

void duel_volley(int step) {
  // From the seventh volley on, a blaster joins in from a random point 150 from the middle. It
  // aims at where the soul is as it appears.
  if (step > 5) {
    const Point from = middle - polar(150, random_real(0, 360));
    blaster(from, toward_soul(from), 15, 0.5, slide_in);
  }
  // On even steps plain and cold peas share the middle row, the third from either side. Odd steps
  // use the four lanes around it and leave 322 open.
  if (step % 2 == 0) {
    for (int i = 0; i < 3; ++i) {
      plain(175, from_top(i), 0, 4);
      cold(465, from_floor(i), 180, 4);
    }
    return;
  }
  for (double y : {270, 375, 296, 349}) {
    plain(175, y, 0, 4);
    cold(465, y, 180, 4);
  }
}

template <class Family>
void stop_and_heat() {
  // The speed is set on what change_kind returns, the pea in its new kind. pea_duel runs this for
  // plain and cold peas alike, so that later steps need to look for one kind alone.
  for (Family& pea : each<Family>()) change_kind<obj_hot_pea_normal>(pea).set_speed(0);
}

/// Of the hot peas, those on the floor of the box take aim, and the rest go.
void aim_floor_peas() {
  for (auto& pea : each<obj_hot_pea_normal>()) {
    // Of the lanes that duel_volley fills, 375 is the lowest. A pea at (200, 375) stays and takes
    // aim, and one at (200, 349) is destroyed.
    if (pea.x < 190 || pea.x > 450 || pea.y < 375) {
      pea.destroy();
    } else {
      pea.set_heading(toward_soul(pea.position()));
    }
  }
}

/// Of the course's three storeys, the one that the soul is on.
double storey_of_soul() { return soul().y <= 248 ? 248 : soul().y <= 295 ? 295 : 342; }

/// Hot columns and then cold ones, which the box pushes the soul through.
void standing_wall() {
  for (int q = 0; q < 3; ++q) {
    // Both halves use the same bend, so the opening shifts alike on either side of the middle. The
    // peas have speed 0, and it is the box that moves.
    const double bend = sweep(q, 6);
    gapped_column(hot, 398 + pitch * q, 295 + bend, 350 + bend, 5, 0, 0);
    gapped_column(cold, 372 - pitch * q, 295 + bend, 350 + bend, 5, 0, 0);
  }
}

}  // namespace

/// Turn 4.
void peashooter_attack::wall_to_wall() {
  if (now()) {
    fall_right();
    set_box(right_square, 10);
  }
  wait(20);
  if (now()) {
    for (double column : {601, 575}) plain(column, 240, 270, 16, with_sound);
  }
  wait(10);
  if (now()) {
    for (int i = 0; i < 3; ++i) hot(460, from_floor(i), 0, 16, with_sound);
  }
  wait(15);
  if (now()) {
    // Column 3 stays open here. In the long run of cold columns below, column 1 is the open one.
    for (int i : {0, 1, 2, 4}) {
      for (double lane : {240, 214}) cold(496 + pitch * i, lane, 270, 16, with_sound);
    }
  }
  wait(15);
  if (now()) fall_left();
  wait(5);
  for (int column = 0; column < 25; ++column) {
    if (now() && column % 6 == 0) {
      for (int i : {0, 2, 3, 4}) {
        plain(496 + pitch * i, 240, 270, 14, with_sound);
        plain(496 + pitch * i, 405, 90, 14, with_sound);
      }
    }
    if (now()) {
      // The middle of the opening swings between 292 and 352. The plain peas from above and below
      // join at columns 0, 6, 12, 18 and 24.
      const double gap = 322 + 30 * std::sin(column / 4.0);
      gapped_column(cold, 640, gap - pitch, gap + pitch, 5, 180, 15);
    }
    wait(5);
  }
  if (now()) {
    fall_right();
    set_box(560, 616, 255, 390, 10);
  }
  wait(15);
  if (now()) {
    delete_attack();
    fall_left();
    set_box(wide_box, 10);
    // Two streams in slots of their own run beside the blasters below. They start after the screen
    // has been cleared and the box set, so that delete_attack does not take their peas.
    start(stream_slot, &Self::border_of_peas, 25);
    start(platform_slot, &Self::upright_platforms, 10);
  }
  wait(45);
  for (int shot = 0; shot < 5; ++shot) {
    if (now()) {
      const int from_right = random_int(0, 1);
      const double lane = choose({286, 358});
      blaster({175.0 + 290 * from_right, lane}, 180 * from_right, 120, 0.5, slide_in);
    }
    wait(20);
  }
  // The last blaster appears at 80 in this run and waits 120, so it is due at 200. The turn ends
  // at 270, 100 for the loop and 170 here.
  if (now()) end_turn(170);
}

void peashooter_attack::border_of_peas() {
  const double back = stagger(6, repeats());
  for (double lane : {255, 390}) cold(465 + back, lane, 180, 10);
  hot(205, 240 - back, 270, 10);
  plain(435, 240 - back, 270, 10);
  again(2);
}

void peashooter_attack::upright_platforms() {
  create_purple_platform(180, 286, 8, 3, 0, 270);
  create_purple_platform(150, 358, 8, 3, 0, 270);
  plain(465, 322, 180, 5);
  again(20);
}

/// Turn 5: slow files from both sides, which in the end all turn on the soul.
void peashooter_attack::pea_duel() {
  if (now()) {
    turn_soul_red();
    set_box(wide_box, 10);
  }
  wait(10);
  for (int step = 0; step < 20; ++step) {
    if (now()) duel_volley(step);
    wait(25);
  }
  if (now()) create<obj_p_fall_warning>();
  wait(10);
  if (now()) {
    mm_play(snd_change);
    fall_down();
    // Both kinds must be hot before aim_floor_peas runs, since it looks at hot peas alone.
    stop_and_heat<obj_pea_normal>();
    stop_and_heat<obj_cold_pea_normal>();
  }
  wait(10);
  if (now()) {
    black_time(3);
    blaster({170, 310}, 0, 5, 2, still);
  }
  wait(15);
  if (now()) aim_floor_peas();
  wait(15);
  if (now()) {
    mm_play(snd_appear);
    // The headings were fixed 15 earlier, so the peas fly to where the soul was then and not to
    // where it is now.
    for (auto& pea : each<obj_hot_pea_normal>()) pea.set_speed(17);
    end_turn(20);
  }
}

/// Turn 6.
void peashooter_attack::platform_course() {
  if (now()) {
    fall_down();
    set_box(140, 500, 200, 390, 10);
  }
  wait(15);
  if (now()) {
    black_time(2);
    create<obj_peashooter_attacker5>();
  }
  wait(25);
  for (int step = 1; step <= 14; ++step) {
    if (now()) {
      const bool from_left = step % 2 == 0;
      // They start 15 outside the box, which spans 140 to 500, from the left on even steps and
      // from the right on odd ones.
      launch<obj_peashooter_attacker6>({from_left ? 125.0 : 515.0, 0}, from_left ? 0 : 180, 0);
      // Steps 5 and 10 qualify, and the beam takes the storey on which the soul stands at that
      // moment.
      if (step % 5 == 0) blaster({510, storey_of_soul()}, 180, 10, 1, slide_in);
      if (step == 10) {
        for (double column : {210, 430}) blaster({column, 190}, 270, 10, 0.4, slide_in);
      }
    }
    wait(50);
  }
  if (now()) {
    for (double d : {0, 90, 180, 270}) blaster(soul().position(), d, 20, 0.3, slide_in);
  }
  wait(20);
  if (now()) {
    // The soul's position is read again, so the diagonal cross may lie elsewhere than the upright
    // one 20 earlier.
    for (double d : {45, 135, 225, 315}) blaster(soul().position(), d, 15, 0.3, slide_in);
    end_turn(60);
  }
}

/// Turn 7: everything he has of his own.
void peashooter_attack::whole_pod() {
  if (now()) {
    turn_soul_red();
    set_box(wide_box, 10);
  }
  wait(10);
  // These parts are called outside now() because they carry their own now() and wait() steps.
  // Their order here is their order in time, and a wait added in one delays all that follows.
  crossing_files();
  wait(1);
  quick_changes();
  ring_of_blasters();
  if (now()) {
    turn_soul_red();
    // The talk comes back 150 from here, which is 30 after the box has been reset at 120.
    dialog_resume_at(empty_pod, 150);
  }
  wait(120);
  if (now()) {
    mm_stop(mus_peashooter_ge_battle_p1);
    set_box(square_box, 10);
  }
}

void peashooter_attack::crossing_files() {
  constexpr std::array hail_lanes{200, 245, 290, 335, 380, 425};

  for (int step = 0; step < 20; ++step) {
    // Steps 0, 5, 10 and 15. The warnings are given 15, and the cold peas follow after a beat of
    // 15 in the same lanes, so the two numbers belong together.
    const bool hail = step % 5 == 0;
    if (now() && hail) {
      for (double column : hail_lanes) create_sun_warning(column, 240, 270, 15);
    }
    if (now() && (step == 7 || step == 14)) {
      blaster({255.0 + 65 * random_int(0, 2), 240}, 270, 30, 1, slide_in);
      blaster({175, 300.0 + 45 * random_int(0, 1)}, 0, 30, 1, slide_in);
    }
    if (now()) {
      for (int i = 0; i < 2; ++i) {
        hot(175, 260 + pitch * i, 0, 5);
        hot(465, 385 - pitch * i, 180, 5);
      }
      plain(175, 312, 0, 5);
      plain(465, 333, 180, 5);
    }
    beat(15);
    if (now() && hail) {
      for (double column : hail_lanes) cold(column, 240, 270, 14, with_sound);
    }
    wait(5);
  }
}

/// Three small boxes, one straight after another.
void peashooter_attack::quick_changes() {
  if (now()) {
    cut_to({400, 535, 55, 190}, 3);
    blaster({385, 55}, 0, 22, 1, still);
    blaster({550, 190}, 180, 22, 1, still);
    blaster({400, 205}, 90, 22, 1, still);
    blaster({535, 40}, 270, 22, 1, still);
    blaster({370, 220}, 45, 22, 0.4, still);
  }
  wait(3);
  // The soul is moved after the 3 that cut_to is given, to the centre of the new box. The second
  // box follows the same order, with its centre at (525, 322).
  if (now()) soul().move_to({467, 122});
  wait(10);
  if (now()) {
    for (int i = 0; i < 4; ++i) plain(385, 70 + pitch * i, 0, 16, with_sound);
  }
  wait(30);

  if (now()) {
    cut_to({515, 535, 255, 390}, 3);
    standing_wall();
  }
  wait(3);
  if (now()) {
    soul().move_to({525, 322});
    fall_down();
  }
  wait(5);
  // The box first opens to the left over the standing columns. Then its right side comes in from
  // 535 to 295 and drives the soul through them, the hot ones first.
  if (now()) set_box(275, 535, 255, 390, 10);
  wait(50);
  if (now()) set_box(275, 295, 255, 390, 10);
  wait(15);

  if (now()) {
    cut_to({24, 159, 255, 275}, 3);
    blaster({170, 265}, 180, 33, 1, still);
  }
  wait(3);
  if (now()) fall_left();
  wait(15);
  if (now()) {
    set_box(left_square, 10);
    // Spaced 26 apart except between 323 and 270, where one lane is left out.
    for (double lane : {375, 349, 323, 270}) plain(239, lane, 180, 16);
  }
  wait(20);
  if (now()) {
    turn_soul_red();
    set_box(24, 389, 255, 390, 10);
  }
  wait(10);
  for (int pair = 0; pair < 2; ++pair) {
    if (now()) {
      for (int i : {0, 2, 4}) hot(400, from_top(i), 180, 13, with_sound);
    }
    wait(5);
    if (now()) {
      for (int i : {1, 3}) cold(400, from_top(i), 180, 13, with_sound);
    }
    wait(5);
  }
  // The count serves the sine alone. From 40 the opening starts near 294, rises to 270 about step
  // 44, and then sinks to 374 about step 56, so the soul is led once from top to bottom.
  for (int step = 40; step <= 58; ++step) {
    if (now()) {
      const double gap = 322 + 52 * std::sin(step / 4.0);
      gapped_column(plain, 400, gap - pitch, gap + pitch, 4, 180, 13, with_sound);
    }
    wait(2);
  }
  wait(15);
}

/// The ring goes off in a turning cross, once the soul has been kept busy under it.
void peashooter_attack::ring_of_blasters() {
  if (now()) {
    cut_to({250, 390, 170, 310}, 3);
    peashooter().frame = spent;
    peashooter().action = false;
    soul().move_to(screen_center);
    for (int i = 0; i <= 50; ++i) {
      for (double arm : {0, 90}) {
        // The ring makes one full turn, 50 times 7.2 degrees, with waits from 100 to 200. The
        // steps below add up to 105, so the first pair goes off just as they finish.
        blaster_at(screen_center, 150, 7.2 * i + arm, 100 + 2 * i, 0.5, still);
      }
    }
  }
  wait(10);
  if (now()) {
    for (int i = 0; i < 4; ++i) hot(405, 185 + pitch * i, 180, 14, with_sound);
    for (int j : {2, 1, 0}) gapped_column(cold, 135 - pitch * j, 214, 266, 5, 0, 11);
  }
  wait(35);
  if (now()) {
    fall_left();
    for (double column : {405, 431}) {
      for (int i = 0; i < 4; ++i) cold(column, 295 - pitch * i, 180, 14, with_sound);
    }
    for (int j = 0; j < 3; ++j) {
      // Each row starts one pitch lower and has its opening 13 further right, so the three
      // together form a slanting passage.
      gapped_row(plain, 265 + 13 * j, 317 + 13 * j, 400 + pitch * j, 5, 90, 11);
    }
  }
  wait(35);
  if (now()) {
    black_time(1);
    fall_right();
    // The beam comes down the middle of the box, which spans 250 to 390, while the soul is thrown
    // to the right.
    blaster({320, 160}, 270, 10, 1, still);
  }
  wait(25);
}
