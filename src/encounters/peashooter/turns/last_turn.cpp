// Turn 16. It never comes back to the menu: the giant pea ends it.
#include "audio/battle.h"
#include "audio/core.h"
#include "core/effects.h"
#include "encounters/peashooter/giant_pea.h"
#include "encounters/peashooter/imitate/plants.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/set_pieces.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

constexpr double hurdles_start = 427;  // under the box, until they are lifted
constexpr double shaft_top = -9000;

// The height test is exact, so this works only while the rows still stand where hurdle_stream()
// laid them: a pea that has moved at all in y is destroyed. Hurdles already past the right edge of
// the screen go too.
void keep_only_hurdles() {
  for (auto& pea : each<obj_pea_normal>()) {
    const bool hurdle = pea.y == hurdles_start || pea.y == hurdles_start - pitch;
    if (!hurdle || pea.x > screen_width) pea.destroy();
  }
}

double tall_row(int number) { return 219 + pitch * number; }

/// The rows that each volley of the corridor's hot peas takes.
const std::vector<std::vector<double>> slalom{
    {322},      {296, 348}, {322},      {296, 348}, {322, 348},
    {296, 348}, {322, 296}, {296, 348}, {322, 348},
};

void chase(const std::vector<double>& rows, int length = 1) {
  // Each further column starts one pitch more to the left, so a length of 3 makes a block three
  // peas deep that keeps the same rows shut for longer.
  for (int j = 0; j < length; ++j) {
    for (double y : rows) hot(305 - pitch * j, y, 0, 6, with_sound);
  }
}

void second_wind() {
  // The gain is 40 but the result stops at 92: 30 becomes 70, while 60 becomes 92 and not 100.
  gs().hp = std::min(gs().hp + 40, 92.0);
  mm_play(snd_eat);
  create<black5>(320, 240).tint = colors::heal;
}

void shaft_row(PeaSpawner pea, double gap, double y) {
  // Heading and speed are both 0, so a row hangs where it is laid. The two peas nearest the gap
  // stand two pitches apart.
  gapped_row(pea, gap - pitch, gap + pitch, y, 5, 0, 0);
}

/// Slanted gates, a snaking passage with hot banks, and hot gates that slant the other way.
void line_shaft() {
  for (int gate = 0; gate < 5; ++gate) {
    for (int j = 0; j < 6; ++j) shaft_row(plain, 305 + 6 * j, -480 - 400 * gate - pitch * j);
  }
  // The sine repeats every 20 rows while its swing shrinks on the way up: row 5 has its gap at 320
  // + 0.75 * 45 = 353.75, but by row 39 the swing can reach only 8.25. Each row has one hot pea on
  // either side of the gap, with four plain ones beyond it.
  for (int j = 0; j < 40; ++j) {
    const double gap = 320 + 0.75 * (50 - j) * std::sin(pi * j / 10);
    const double y = -3000 - 50 * j;
    gapped_row(hot, gap - pitch, gap + pitch, y, 1, 0, 0);
    gapped_row(plain, gap - 2 * pitch, gap + 2 * pitch, y, 4, 0, 0);
  }
  for (int gate = 0; gate < 4; ++gate) {
    for (int j = 0; j < 6; ++j) shaft_row(hot, 330 - 4 * j, -6000 - 500 * gate - pitch * j);
  }
  blaster({320, shaft_top - 10}, 270, 310, 1, still);
}

void braking_ring(int ring) {
  constexpr std::array spawners{create_hot_pea_speed_down, create_cold_pea_speed_down,
                                create_pea_speed_down};
  mm_play(snd_appear);
  for (int heading = 0; heading < 360; heading += 20) {
    // A ring has 18 peas, 20 degrees apart. Turning it by 35 puts each ring's peas between those
    // of the ring before; after four rings, 140 degrees, the headings fall on the first ones
    // again. The sound is played once per ring, outside this loop.
    spawners[ring % 3](320, 200, heading + 35 * ring, 16, nearer);
  }
}

}  // namespace

// The step numbers beside the calls count the wait()s in each helper, and beat() adds none. The
// streams compare attack_cnt with such numbers, so a wait() added to or dropped from one helper
// also shifts the limits in hurdle_stream() and corridor_rails().
void peashooter_attack::all_hands() {
  if (now()) {
    gs().enemy_list = {peashooter()};
    turn_soul_red();
    set_box(square_box, 10);
  }
  wait(20);
  hurdles();   // steps 0 to 8
  gap_rows();  // 9 to 17
  doubles();   // 18 to 52
  climb();     // 53 to 56
  last_peas();
}

void peashooter_attack::hurdles() {
  if (now()) {
    for (double column : {269, 321, 373}) cold(column, 240, 270, 14, with_sound);
  }
  wait(10);
  if (now()) {
    // These columns rise midway between the three that came down: 295 lies between 269 and 321,
    // and 347 between 321 and 373.
    for (double column : {295, 347}) cold(column, 405, 90, 14, with_sound);
  }
  wait(10);
  if (now()) {
    for (int i = 0; i < 3; ++i) {
      for (int j : {0, 2, 3, 4}) hot(404 + pitch * i, from_top(j), 180, 16, with_sound);
    }
  }
  wait(15);
  if (now()) {
    for (int i = 0; i < 3; ++i) {
      // Row 1 is left out, which makes the gap. Each later column lies 8 lower, so the gap sinks
      // as the columns pass.
      for (int j : {0, 2, 3, 4, 5}) plain(239 - pitch * i, 244 + pitch * j + 8 * i, 0, 10);
    }
    // The stream reads y_ every time it fires, so the height has to be set before it starts.
    y_ = hurdles_start;
    start(stream_slot, &Self::hurdle_stream, 1);
  }
  wait(20);
  if (now()) {
    for (int i = 0; i < 4; ++i) hot(239, from_floor(i), 0, 17, with_sound);
  }
  wait(15);
  if (now()) {
    keep_only_hurdles();
    fall_down();
    create<obj_peashooter_attacker7>();
  }
  wait(20);
  for (bool from_left : {false, true, false}) {
    for (int i = 0; now() && i < 4; ++i) {
      cold(from_left ? 239 : 404, 257 + pitch * i, from_left ? 0 : 180, 11, with_sound);
    }
    wait(30);
  }
}

/// Until the soul is shut into the cell.
void peashooter_attack::hurdle_stream() {
  // Returning without again() is what ends the stream.
  if (attack_cnt >= 10) return;
  for (double lane : {y_, y_ - pitch}) plain(239, lane, 0, 3);
  again(15);
}

/// Hanging from a swing, the soul must reach the one row that each pair of walls leaves open.
void peashooter_attack::gap_rows() {
  if (now()) {
    fall_up();
    set_box(310, 330, 204, 224, 10);
  }
  wait(15);
  if (now()) {
    delete_attack();
    set_box(254, 389, 204, 390, 10);
    create<obj_peashooter_attacker8>(320, 284);
  }
  wait(20);
  for (int round = 0; round < 7; ++round) {
    beat(15);
    if (now()) {
      // The row is chosen two beats before the walls use it, so it is kept in a member, not a
      // local. The warning is given 30, the same as those two beats of 15.
      safe_row = choose({0, 3, 6});
      create_sun_warning(0, tall_row(safe_row), 0, 30);
    }
    beat(15);
    if (now()) blaster({soul().x, 190}, 270, 10, 0.3, slide_in);
    beat(15);
    for (int n = 0; now() && n < 7; ++n) {
      if (n == safe_row) continue;
      hot(404, tall_row(n), 180, 12, nearer);
      hot(239, tall_row(n), 0, 12, nearer);
    }
    wait(15);
  }
}

/// Copies of himself join in, two at a time.
void peashooter_attack::doubles() {
  if (now()) {
    cut_to({24, 224, 255, 390}, 2, 1);
    fall_left();
    call_doubles(220, 420);
    for (int i = 0; i < 3; ++i) blaster({44.0 + 25 * i, 230}, 270, 25 + 2 * i, 0.5, still);
  }
  wait(5);
  for (int j = 0; now() && j < 30; ++j) {
    // The gap is 66 high and swings by 20, repeating every 12 columns: column 3 opens from 309 to
    // 375, column 9 from 269 to 335.
    const double bend = 20 * std::sin(pi * j / 6);
    gapped_column(plain, 239 + pitch * j, 289 + bend, 355 + bend, 5, 180, 12);
  }
  wait(50);

  if (now()) {
    cut_to({416, 616, 283, 362}, 2, 1);
    fall_right();
    call_doubles(120, 520);
    start(stream_slot, &Self::corridor_rails, 1);
  }
  wait(4);
  for (int shot = 0; shot < 14; ++shot) {
    if (now()) blaster_at(soul().position(), 200, random_real(-10, 10), 3, 0.2, slide_in);
    // The long pause belongs to the last shot. A separate wait() after the loop would add a step
    // and move the limit in corridor_rails().
    wait(shot < 13 ? 1 : 30);
  }
  if (now()) {
    set_box(320, 616, 255, 390, 10);
    turn_soul_red();
    for (int i = 0; i < 10; ++i) blaster({596.0 - 25 * i, 230}, 270, 120 + i, 0.5, slide_in);
  }
  wait(1);
  // corridor_rails() keeps the lanes at 270 and 375 busy, so the soul has only 296, 322 and 348 to
  // use. A volley of two rows therefore leaves one lane open; {296, 348} leaves 322.
  for (const std::vector<double>& rows : slalom) {
    if (now()) chase(rows);
    wait(10);
  }
  if (now()) chase({322, 296}, 3);
  wait(20);
  if (now()) chase({322, 348}, 3);
  wait(40);

  if (now()) {
    cut_to(square_box, 2, 1);
    turn_soul_red();
    soul().move_to(middle);
    dismiss_doubles();
    // The 20 blasters stand 50 from the middle but are turned 50 degrees off it, so their beams
    // pass about 38 to the side of the soul, which has just been put there.
    for (int i = 0; i < 360; i += 18) blaster(middle - polar(50, i), i + 50, 15, 0.4, still);
  }
  wait(10);
  for (int volley = 0; volley < 5; ++volley) {
    for (int i = 0; now() && i < 3; ++i) {
      cold(239, 388 - pitch * i, 0, 11, with_sound);
      cold(404, 257 + pitch * i, 180, 11, with_sound);
    }
    wait(9);
  }
}

/// Until the cut to the ring of blasters.
void peashooter_attack::corridor_rails() {
  if (attack_cnt > 47) return;
  // Both lanes lie outside the first corridor, which spans 283 to 362. They come into play once
  // the box opens to 255 and 390.
  for (double lane : {375, 270}) plain(305 - stagger(16, repeats()), lane, 0, 5);
  again(2);
}

/// The soul falls up a shaft twenty screens tall.
void peashooter_attack::climb() {
  if (now()) fall_down();
  wait(5);
  if (now()) {
    second_wind();
    turn_soul_blue_up();
    start_climb();
    set_box(267, 376, shaft_top, 390, 10);
    line_shaft();
  }
  wait(290);
  if (now()) set_box(254, 389, shaft_top, 390, 10);
  wait(10);
  if (now()) {
    fall_up();
    mm_play(snd_appear);
    for (int j = 0; j < 4; ++j) {
      gapped_column(cold, 404 + pitch * j, -8960 - sweep(j, 6), -8905 - sweep(j, 6), 8, 180, 15);
    }
  }
  wait(30);
}

void peashooter_attack::last_peas() {
  if (now()) {
    peashooter().frame = spent;
    cut_to(square_box, 2, 1);
    end_climb();
    // The climb left the soul thousands of pixels up, so it has to be brought back along with the
    // box.
    soul().move_to(middle);
    turn_soul_red();
  }
  wait(20);
  for (int ring = 0; ring < 42; ++ring) {
    if (now()) braking_ring(ring);
    wait(10);
  }
  wait(30);
  for (int flicker = 0; flicker < 9; ++flicker) {
    if (now()) black_time(1);
    wait(2);
  }
  if (now()) {
    black_time(1);
    delete_attack();
    set_box(310, 330, 312, 332, 1);
    fire_giant_pea();
  }
}
