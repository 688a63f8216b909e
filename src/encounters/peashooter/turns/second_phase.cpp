// Turns 8 to 11: the imitated Sunflower, and the fairground.
#include "encounters/peashooter/imitate/devices.h"
#include "encounters/peashooter/imitate/fairground.h"
#include "encounters/peashooter/imitate/plants.h"
#include "encounters/peashooter/imitate/slot_machine.h"
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

/// Eight slanted bars that fly up and to the left, each with a gap at its centre.
void diagonal_corridor() {
  for (int j = 0; j < 8; ++j) {
    // Each bar starts one pitch further down and to the right, so the bars arrive in turn. The
    // cosine slides the gap along the slant: 32 toward the upper right in bar 0, near the centre
    // in bar 3, and almost 32 the other way in bar 6.
    const Point gap = Point{415 + pitch * j, 416 + pitch * j} + polar(32 * std::cos(j / 2.0), 45);
    for (int i = 1; i <= 5; ++i) {
      for (int way : {1, -1}) {
        const Point at = gap + polar(way * pitch * i, 45);
        plain(at.x, at.y, 135, 14);
      }
    }
  }
}

void platform_room() {
  set_box(400, 535, 255, 390);
  turn_soul_blue_down();
  // The soul is put 11 above the lower platform at 336, so it has only a short drop onto it.
  soul().move_to({467, 325});
  soul().isFalling = true;
  soul().waitTime = 12;  // past the hover, so that it drops at once
  create_purple_platform(467, 336, 13, 0, 0);
  create_purple_platform(467, 284, 39, 0, 0);
  // The lane at 296 is left out, so it is the opening in both walls.
  for (double y : {375, 349, 323, 270}) {
    cold(359, y, 0, 12, with_sound);
    cold(576, y, 180, 12, with_sound);
  }
  blaster({467, 400}, 90, 13, 1.2, still);
  blaster({390, 285}, 0, 26, 1, still);
  for (double x : {415, 520}) blaster({x, 245}, 270, 32, 0.36, still);
}

void slanting_sun(double x, double heading, double speed, bool is_hot) {
  const Temperature heat = is_hot ? Temperature::hot : Temperature::plain;
  create_sun_large(x, heading, speed, {random_real(0, 360), 20, 20, heat});
}

/// From one side of the box to just past its middle.
void sweep_of_beams() {
  const int from = choose({-1, 1});
  // With from at 1 the beams run from 450 to 300, with -1 from 190 to 340. The last argument grows
  // by 2 per beam, from 5 to 25, which staggers them.
  for (int i = 0; i <= 10; ++i) create_sunbeam(320 + from * (130 - 15 * i), 0, 90, 5 + 2 * i);
}

/// Five rows that follow each other in from `y`, with a gap that wobbles.
void curtain(PeaSpawner left, PeaSpawner right, double y, double heading, double speed) {
  for (int i = 0; i < 5; ++i) {
    // Stepping back against the heading puts each row behind the one before, whether the curtain
    // falls or rises. The sine covers only half a turn here, so the gap bulges to the right and
    // returns.
    const Point gap = Point{65 + 15 * std::sin(pi * i / 5), y} - polar(pitch * i, heading);
    // The gap lies left of the box's centre, so the right side needs four peas and the left only
    // two. They are spawned without sound; the callers play one for the whole curtain.
    for (int j = 1; j <= 4; ++j) right(gap.x + pitch * j, gap.y, heading, speed, {});
    for (int j = 1; j <= 2; ++j) left(gap.x - pitch * j, gap.y, heading, speed, {});
  }
}

/// It never starts inside the box, nor just under it.
void bowl_at_soul() {
  const double x = random_int(40, 600);
  const bool over_box = x > gs().left - 35 && x < gs().right + 35;
  // Over the box, or within 35 of its sides, the start is held to 220 or higher on the screen. For
  // a box from 160 to 480 that means any x from 126 to 514. The 220 is fixed and suits a box whose
  // top is at 255.
  const Point from(x, random_int(40, over_box ? 220 : 440));
  bowl_wall_nut(from, toward_soul(from));
}

void three_lanes() {
  const double x = random_int(static_cast<int>(gs().left), static_cast<int>(gs().right));
  // Both heights are outside the box, one above and one below. The aim is taken once, from where
  // the soul is now.
  const Point from(x, choose({222, 422}));
  blaster(from, toward_soul(from), 8, 0.4, slide_in);
  bowl_wall_nut({40, 322}, 0, 1);
  // These two roll just outside a box that spans 255 to 390, while the nut at 322 crosses its
  // middle.
  for (double y : {242, 402}) bowl_wall_nut({600, y}, 180, 1);
}

}  // namespace

/// Turn 8, on the beat of the second track.
void peashooter_attack::rekindled() {
  if (now()) {
    fall_up();
    set_box(square_box, 1);
    blaster({220, 270}, 315, 5, 1, still);
    blaster({420, 270}, 225, 5, 1, still);
  }
  wait(13);
  if (now()) {
    turn_soul_red();
    for (int i = 0; i < 4; ++i) hot(254 + pitch * i, 405, 90, 6, with_sound);
    // The lane at 296 stays open, the same one as in platform_room().
    for (double lane : {375, 349, 323, 270}) {
      for (double column : {489, 515}) cold(column, lane, 180, 10);
    }
  }
  wait(13);
  if (now()) diagonal_corridor();
  wait(8);
  if (now()) {
    black_time(1);
    for (double column : {267, 376}) blaster({column, 240}, 270, 1, 0.4, still);
    blaster({320, 240}, 270, 7, 0.4, still);
    start(stream_slot, &Self::overhead_embers, 19);
  }
  wait(19);
  if (now()) {
    black_time(1);
    delete_attack();
    set_box(left_square);
    fall_left();
  }
  wait(13);
  if (now()) {
    // Hot peas come down the right-hand columns while cold ones rise in the left-hand ones. The
    // two peas after the loop swap that at the outer columns: cold down on the left, hot up on the
    // right.
    for (int i = 0; i < 3; ++i) {
      hot(144 - pitch * i, 240, 270, 8);
      cold(39 + pitch * i, 405, 90, 8);
    }
    cold(40, 240, 270, 8, with_sound);
    hot(143, 405, 90, 8, with_sound);
  }
  wait(13);
  if (now()) {
    for (double column : {189, 215}) {
      for (double lane : {229, 255, 281}) plain(column, lane, 180, 12, with_sound);
    }
  }
  // This pause and the 20 after it make 26, two beats of 13, so a change to one needs the opposite
  // change to the other.
  wait(6);
  if (now()) {
    blaster({174, 322}, 180, 1, 2.375, slide_in);
    // Raising the ceiling to 225 opens a strip above the wide blaster. overhead_embers() fires
    // along 240, inside that strip.
    set_box(24, 159, 225, 390, 10);
  }
  wait(20);
  if (now()) {
    start(stream_slot, &Self::overhead_embers, 1);
    black_time(1);
    delete_attack();
    platform_room();
  }
  wait(26);
  // The floor rises above the lane at 375, and the room shrinks from 135 to 107 in height.
  if (now()) set_box(400, 535, 255, 362, 10);
  wait(13);
  if (now()) {
    for (int i = 0; i < 2; ++i) {
      // Two cold columns on the left and two hot ones on the right leave the centre of the room
      // free.
      cold(415 + pitch * i, 240, 270, 15, with_sound);
      hot(520 - pitch * i, 240, 270, 15, with_sound);
    }
  }
  wait(13);
  if (now()) {
    turn_soul_red();
    destroy_all<obj_hot_pea_normal>();
    set_box(square_box, 10);
    call_sunflower();
  }
  wait(13);
  if (now()) {
    // The suns cover 560 in one beat of 13, about 43 per frame, which keeps them on the music.
    constexpr double in_one_beat = 560 / 13.0;
    create_sun_large(320, 270, in_one_beat, {90, 30, 17, Temperature::plain});
    create_sun_large(120, 270, in_one_beat, {45, 15, 17, Temperature::hot});
    create_sun_large(520, 270, in_one_beat, {135, 15, 17, Temperature::hot});
    end_turn(39);
  }
}

/// Until the floor of the platform room rises.
void peashooter_attack::overhead_embers() {
  // The count is that of rekindled()'s steps, so a wait() added there moves the end of this
  // stream.
  if (attack_cnt > 8) return;
  hot(174, 240, 180, 7);
  again(8);
}

/// Turn 9.
void peashooter_attack::hot_floor() {
  if (now()) {
    black_time(2);
    fall_up();
    set_box(wide_box, 1);
    for (double column : {475, 415, 355}) create_green_platform(column, 355, 12, -5, 0);
    // The whole floor is laid at once so that it is hot from the start; floor_and_ferries() then
    // feeds it from the left.
    for (int i = 0; i < 30; ++i) hot(180 + pitch * i, 375, 0, 5);
    start(stream_slot, &Self::floor_and_ferries, 2);
  }
  wait(20);
  if (now()) {
    turn_soul_blue_down();
    blaster({320, 230}, 270, 10, 1, slide_in);
  }
  wait(20);
  if (now()) {
    for (double diagonal : {332.56, 27.44}) create_sunbeam(320, 322, diagonal, 5);
  }
  wait(10);
  for (int i = 0; i < 3; ++i) {
    if (now()) slanting_sun(80 + 80 * i, 225, 25, i == 1);
    wait(5);
  }
  for (int volley = 0; volley < 3; ++volley) {
    if (now()) {
      // The lane in the middle is missing from the list, and it is the opening in all three
      // volleys.
      for (double lane : {270, 375, 296, 349}) {
        cold(175, lane, 0, 7, with_sound);
        cold(465, lane, 180, 7, with_sound);
      }
    }
    wait(10);
  }
  // This is a step without any action, but it still counts toward the limit in
  // floor_and_ferries().
  wait(35);
  if (now()) {
    black_time(2);
    blaster({165, 360}, 0, 10, 1, still);
    sweep_of_beams();
  }
  wait(40);
  if (now()) {
    fall_left();
    // With its floor at 322 the box no longer reaches the hot peas at 375 or the platforms at 355.
    set_box(190, 450, 255, 322, 10);
  }
  wait(5);
  if (now()) {
    // Crossed pairs of beams advance from 190 to 250 and drive the soul to the right, away from
    // the wall it was thrown against. The next box starts at 290, beyond the last pair.
    for (int i = 0; i < 7; ++i) {
      for (double slant : {100, 80}) create_sunbeam(190 + 10 * i, 288, slant, 5 + 2 * i);
    }
  }
  wait(20);
  if (now()) {
    turn_soul_red();
    set_box(290, 450, 255, 322, 10);
    // Even places send peas along the ceiling and the floor, odd ones a hot pea through the
    // middle. They are 78 apart, about 8 frames at speed 10, so the two kinds alternate.
    for (int i : {0, 2, 4}) {
      for (double lane : {257, 320}) plain(465 + 78 * i, lane, 180, 10);
    }
    for (int i : {1, 3}) hot(465 + 78 * i, 288, 180, 10);
  }
  wait(1);
  for (int i = 0; i < 3; ++i) {
    if (now()) slanting_sun(560 - 80 * i, 315, 35, i != 1);
    wait(5);
  }
  if (now()) end_turn(40);
}

/// Until the soul is thrown to the left.
void peashooter_attack::floor_and_ferries() {
  if (attack_cnt >= 11) return;
  const int firing = repeats() + 1;
  // Six firings, 2 frames apart, make 12 frames, in which a platform moves 60. That is the spacing
  // of the three laid in hot_floor(), so the row continues evenly. Changing the speed or the
  // interval breaks it.
  if (firing % 6 == 0) create_green_platform(475, 355, 12, -5, 0);
  hot(175 - stagger(16, firing), 375, 0, 5);
  again(2);
}

/// Turn 10, which uses the Sunflower up.
void peashooter_attack::sun_shower() {
  if (now()) {
    fall_left();
    set_box(left_square, 10);
  }
  wait(15);
  if (now()) {
    mm_play(snd_appear);
    curtain(plain, plain, 240, 270, 12);
    create_sun_large(320, 225, 27, {90, 30, 20, Temperature::hot});
  }
  wait(20);
  if (now()) {
    mm_play(snd_appear);
    for (int i = 0; i < 7; ++i) create_sunbeam(0, 292 + 10 * i, 0, 10);
    curtain(hot, cold, 405, 90, 8);
  }
  wait(30);
  if (now()) {
    fall_down();
    for (int i = 0; i < 40; ++i) {
      // The gap is 78 wide and swings by 39, repeating every 12 rows: row 3 opens from 92 to 170,
      // row 9 from 14 to 92. At both extremes its edge is on the box's centre line, so the soul
      // can't simply stay there.
      const double bend = 39 * std::sin(pi * i / 6);
      gapped_row(plain, 53 + bend, 131 + bend, 240 - pitch * i, 3, 270, 11);
    }
  }
  wait(15);
  for (int step = 3; step <= 8; ++step) {
    if (now()) {
      if (step == 3) turn_soul_red();
      // Even steps take the outermost rows and the middle, odd steps the second row from the top
      // and from the floor, so the beams alternate between the lanes.
      create_sunbeam(0, from_top(step % 2), 0, 10);
      create_sunbeam(0, from_floor(step % 2), 0, 10);
      if (step % 2 == 0) create_sunbeam(0, 322, 0, 10);
    }
    wait(16);
  }
  if (now()) {
    set_box(24, 500, 283, 362, 10);
    start(stream_slot, &Self::row_of_blasters, 1);
  }
  wait(20);
  for (int drop = 0; drop < 13; ++drop) {
    if (now()) {
      // The suns stop after nine drops, but the beams aimed at the soul go on for all thirteen.
      if (drop < 9) create_sun_large(random_int(0, 640), 270, 28, {90, 25, 15, Temperature::hot});
      create_sunbeam(soul().x, soul().y, random_int(75, 105), 10);
    }
    wait(10);
  }
  if (now()) {
    dismiss_sunflower();
    peashooter().frame = glaring;
    dialog_resume_at(after_wordless, 30);
  }
}

void peashooter_attack::row_of_blasters() {
  // Five blasters in all, at 56, 120, 184, 248 and 312; on the sixth call the stream ends.
  if (repeats() == 5) return;
  blaster({56.0 + 64 * repeats(), 235}, 270, 100, 1, slide_in);
  again(5);
}

/// Turn 11.
void peashooter_attack::fairground() {
  if (now()) {
    turn_soul_red();
    create<obj_i_slot_machine>(470, 230);
    peashooter_leaves().dodge();
    set_box(160, 480, 255, 390, 10);
  }
  wait(15);
  for (int round = 0; round < 5; ++round) {
    if (now()) bowl_at_soul();
    wait(50);
    for (int blow = 0; blow < 4; ++blow) {
      // The hammer is placed by its handle, so the handle's length is taken off to bring the blow
      // down on the soul. For the blow from below it is added instead.
      if (now()) create_i_hammer(soul().x - obj_i_hammer::handle, 355, 270, 1, 15);
      wait(10);
    }
  }
  // The machine takes 100 to vanish and the next step waits as long, so it is gone before the
  // lanes start.
  if (now()) the<obj_i_slot_machine>().vanish_in(100);
  wait(100);
  if (now()) peashooter_leaves().dodge_back();
  for (int round = 0; round < 5; ++round) {
    if (now()) three_lanes();
    wait(30);
  }
  wait(30);

  // Two blows from above, and a third from below that seeks the soul out.
  if (now()) {
    set_box(245, 395, 350, 390, 10);
    // Kept in a member because later steps move this hammer, so it has to last until the final
    // slide_to().
    tracked_hammer = create_i_hammer(378, 385, 90, 1, 18);
  }
  wait(10);
  if (now()) {
    for (double column : {212, 312}) create_i_hammer(column, 355, 270, 1, 5);
  }
  wait(10);
  // The target is read once, in a step of its own. Inside the repeating step below it would be
  // read anew on each pass, and the hammer would go on following the soul.
  if (now()) x_ = soul().x + obj_i_hammer::handle;
  wait(1);
  // Each pass aims for the midpoint and so halves the distance: from 80 it takes ten passes to
  // come within 0.1. The last step then sets the exact place, and it must not run while again(1)
  // is still repeating this one.
  if (now() && std::abs(tracked_hammer->x - x_) > 0.1) {
    tracked_hammer->slide_to((tracked_hammer->x + x_) / 2);
    again(1);
  }
  if (now()) {
    tracked_hammer->slide_to(x_);
    end_turn(45);
  }
}
