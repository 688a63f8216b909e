/*
 * Plays the Sunflower's turns as time lines: wait() sets the distance between steps and now()
 * admits the step that is due. start_turn picks the method for the turn; garden_tour and high_noon
 * also start streams on the other slots, which repeat through again() until the box has travelled
 * far enough. Values that a later step needs, such as column_x or the suns in the Refs, live in
 * members rather than locals. A turn is closed by end_turn or by resuming the dialogue at a mark.
 */
#include "encounters/sunflower/attacks.h"

#include "audio/battle.h"
#include "audio/sunflower.h"
#include "battle/battle.h"
#include "encounters/sunflower/script.h"
#include "encounters/sunflower/sunflower.h"

namespace {

using wall::from_top;
using wall::pitch;

constexpr double floor_y = 375;

void set_stage(BoxEdges edges = wide_box, Point soul_at = {320, 370}) {
  set_box(edges, 10);
  soul().move_to(soul_at);
}

/// A wall of five rows with one left open.
void wall_with_gap(double x, int gap, double heading, double spin) {
  // The gap counts rows from the top, 0 to 4; a value outside that range leaves the wall closed.
  for (int i = 0; i < 5; ++i) {
    if (i != gap) create_sun_normal(x, from_top(i), heading, 5, spin);
  }
}

/// Low stacks to hop over, and hot columns to duck under.
void plant_obstacles() {
  for (double x : {172, 198, 468, 442}) {
    for (int i = 0; i < 2; ++i) create_sun_normal(x, floor_y - pitch * i, 0, 0, 2);
  }
  // Makes the stacks at 198 and 468 three high, while 172 and 442 stay at two.
  for (double x : {198, 468}) create_sun_normal(x, 323, 0, 0, 2);
  for (double x : {250, 390}) {
    for (int i = 0; i < 4; ++i) create_hot_sun_normal(x, from_top(i), 0, 0, 2);
  }
}

/// Suns that back away from the middle of the screen and then dive through it.
void spiral_arms(int step, std::initializer_list<double> arms) {
  // Even steps throw plain suns and odd ones hot, so the two kinds alternate along each arm.
  const auto create_arm = step % 2 == 0 ? create_sun_easing : create_hot_sun_easing;
  for (double arm : arms) {
    const double heading = 10 * step + arm;
    const Point from = screen_center - polar(200, heading);
    create_arm(from.x, from.y, heading, -15, -1, 3, nearer);
  }
}

void beam_at_soul(double angle, int frames) {
  // The aim is read when the beam is made, so beams made in one step cross at the same point.
  create_sunbeam(hit_box().x, hit_box().y, angle, frames);
}

bool path_moving() { return gs().right < 616; }
bool box_rising() { return gs().top > 100; }

}  // namespace

void sunflower_attack::start_turn() {
  // A turn outside 1 to 8, such as 0, starts nothing.
  switch (static_cast<int>(gs().turn)) {
    case 1: return play(&sunflower_attack::rolling_sun);
    case 2: return play(&sunflower_attack::both_sides);
    case 3: return play(&sunflower_attack::rise_and_set);
    case 4: return play(&sunflower_attack::garden_tour);
    case 5: return play(&sunflower_attack::high_noon);
    case 6: return play(&sunflower_attack::gaps_and_rain);
    case 7: return play(&sunflower_attack::sunbeams);
    case 8: return play(&sunflower_attack::last_light);
  }
}

/// The blue turner, which runs meanwhile, ends this turn.
void sunflower_attack::rolling_sun() {
  set_stage(wide_box, arena_center);
  create_sun_normal(800, floor_y, 180, 8, -8);
}

void sunflower_attack::both_sides() {
  if (now()) {
    set_stage();
    create_sun_normal(463, floor_y, 180, 2, -2);
    // The same four rows are struck when these 60 frames are up; the fifth row gets no warning.
    for (int i = 0; i < 4; ++i) create_sun_warning(320, from_top(i), 0, 60);
  }
  wait(60);
  if (now()) {
    for (int i = 0; i < 4; ++i) create_sun_easing(130, from_top(i), 0, 17, 0.5, 2, with_sound);
  }
  wait(15);
  if (now()) {
    for (double lane : {375, 349}) create_sun_normal(463, lane, 180, 14, -14);
  }
  wait(60);
  if (now()) {
    // Both sides leave the same room open, between 296 and 375, so one place fits both groups as
    // they cross.
    for (double lane : {270, 296, 375}) create_sun_normal(463, lane, 180, 8, -8);
    for (double lane : {270, 296, 375}) create_sun_normal(177, lane, 0, 8, -8);
    mm_play(snd_appear);
  }
  wait(15);
  if (now()) {
    for (int i = 0; i < 4; ++i) create_hot_sun_normal(463, from_top(i), 180, 10, 10);
    create_sun_normal(541, floor_y, 180, 10, 10);
    end_turn(45);
  }
}

void sunflower_attack::rise_and_set() {
  // Shared by the warnings and the suns that follow, so both use the same lanes; the room from 283
  // to 362 is left open.
  constexpr std::array hot_lanes{257, 283, 388, 362};

  if (now()) set_stage();
  wait(10);
  if (now()) {
    for (int i = 0; i < 11; ++i) {
      create_sun_easing(190 + pitch * i, 230, 270, 10, 0.5, 2, with_sound);
    }
    create_hot_sun_normal(533, floor_y, 180, 6, -6);
    create_hot_sun_normal(107, floor_y, 0, 6, -6);
  }
  wait(45);
  if (now()) {
    for (int i = 0; i < 11; ++i) {
      create_sun_easing(190 + pitch * i, 506, 90, 12, 0.5, 2, nearer | with_sound);
    }
  }
  wait(30);
  if (now()) {
    for (double lane : {270, 296, 375}) create_sun_normal(489, lane, 180, 10, -10);
    mm_play(snd_appear);
  }
  wait(25);
  if (now()) {
    for (double column : {177, 151}) {
      for (double lane : {375, 349, 270}) create_sun_normal(column, lane, 0, 10, 10);
    }
    mm_play(snd_appear);
  }
  wait(15);
  if (now()) {
    for (double lane : hot_lanes) create_sun_warning(320, lane, 0, 10);
  }
  wait(10);
  if (now()) {
    for (double lane : hot_lanes) create_hot_sun_easing(145, lane, 0, 16, 0.5, 3);
  }
  wait(15);
  if (now()) {
    for (int i = 0; i < 4; ++i) create_sun_normal(463, 265 + pitch * i, 180, 8, 8, with_sound);
    end_turn(45);
  }
}

void sunflower_attack::garden_tour() {
  if (now()) {
    set_stage(left_square, {50, 370});
    start(box_slot, &sunflower_attack::move_path, 10);
  }
  wait(30);
  if (now() && path_moving()) {
    // With a pitch of 26 the columns run from -18 to 632, about the whole screen, since the box
    // may be anywhere on its way.
    for (int i = 0; i < 26; ++i) {
      create_sun_easing(-18 + pitch * i, 510, 90, 12.5, 0.5, 2, nearer | with_sound);
    }
    again(60);
  }
}

void sunflower_attack::move_path() {
  if (repeats() == 0) {
    // The opening slide would land only in the next frame. Started from a fraction of a pixel
    // beside its mark, the path would never be at exactly 223.
    set_box(left_square);
    plant_obstacles();
  }
  // Ends the turn for both sequences; garden_tour merely stops repeating by the same test.
  if (!path_moving()) return end_turn(45);
  // The box moves in whole pixels, so its left edge meets 223 exactly, and for one run only.
  if (gs().left == 223) {
    for (int i = 0; i < 4; ++i) create_sun_normal(480, from_top(i), 180, 4, -4, with_sound);
  }
  set_box(gs().left + 1, gs().right + 1, gs().top, gs().bottom, 1);
  again(1);
}

void sunflower_attack::high_noon() {
  if (now()) {
    set_stage({255, 385, 286, 390});
    // At speed 10 the suns are about 200 pixels in, near 200 and 440, when the spinners start
    // after 20 frames and stop them.
    left_sun = create_sun_normal(0, 240, 0, 10, 5, nearer);
    right_sun = create_sun_normal(640, 240, 180, 10, -5, nearer);
    start(box_slot, &sunflower_attack::lift_box, 10);
    start(left_slot, &sunflower_attack::left_spinner, 20);
    start(right_slot, &sunflower_attack::right_spinner, 20);
  }
  wait(30);
  // One round takes 45 frames, 10 of warning and 35 of rest, and the height of the box decides
  // when the rounds stop.
  while (looping() && box_rising()) {
    if (now()) {
      column_x = choose({268, 294, 320, 346, 372});
      create_sun_warning(column_x, 320, 90, 10);
    }
    wait(10);
    if (now()) {
      for (double lag : {0.0, pitch}) {
        create_hot_sun_normal(column_x, 480 + lag, 90, 10, 10, nearer | with_sound);
        create_hot_sun_normal(column_x, -lag, 270, 10, 10, nearer | with_sound);
      }
    }
    wait(35);
  }
}

void sunflower_attack::lift_box() {
  // From a top of 286 it takes 186 lifts to get here. This stream alone ends the turn; the others
  // stop by the same test.
  if (!box_rising()) return end_turn(45);
  set_box(gs().left, gs().right, gs().top - 1, gs().bottom - 1, 2);
  again(1);
}

void sunflower_attack::left_spinner() {
  if (now()) left_sun->set_speed(0);
  wait(15);
  if (now() && box_rising()) {
    create_sun_normal(left_sun->x, left_sun->y, 35 * (repeats() + 1), 10, 10, nearer);
    again(6);
  }
}

void sunflower_attack::right_spinner() {
  if (now()) right_sun->set_speed(0);
  wait(15);
  if (now() && box_rising()) {
    for (int i = 0; i < 10; ++i) {
      // Ten suns 36 degrees apart close a ring, and 20 degrees more each time puts the next ring's
      // suns between the headings of the last.
      const double heading = 20 * (repeats() + 1) + 36 * i;
      create_sun_easing(right_sun->x, right_sun->y, heading, 15, 0.3, 4, nearer | with_sound);
    }
    again(50);
  }
}

void sunflower_attack::gaps_and_rain() {
  // Used for the warnings and for the rain. The step from 294 to 346 leaves out the column at 320.
  constexpr std::array rain_columns{190, 216, 242, 268, 294, 346, 372, 398, 424, 450};

  if (now()) {
    set_stage();
    for (double lane : {270, 296, 322, 375}) {
      create_sun_normal(0, lane, 0, 10, 10);
      create_sun_normal(503, lane, 180, 4, 4);
    }
    mm_play(snd_appear);
  }
  wait(40);
  if (now()) {
    for (int i = 0; i < 9; ++i) create_sun_warning(231 + pitch * i, 320, 90, 20);
  }
  wait(20);
  if (now()) {
    for (int i = 0; i < 5; ++i)
      create_hot_sun_easing(463, from_top(i), 180, 15, 0.5, 15, with_sound);
  }
  wait(10);
  if (now()) {
    // The walls follow each other 78 pixels apart, and the open row changes from 3 to 1 to 2.
    wall_with_gap(463, 3, 180, -5);
    wall_with_gap(541, 1, 180, -5);
    wall_with_gap(619, 2, 180, -5);
  }
  wait(60);
  if (now()) {
    for (double column : rain_columns) create_sun_warning(column, 320, 90, 15);
  }
  wait(15);
  if (now()) {
    for (double column : rain_columns) create_hot_sun_normal(column, 240, 270, 10, 10, with_sound);
  }
  wait(30);
  if (now()) {
    wall_with_gap(177, 3, 0, 5);
    wall_with_gap(99, 1, 0, 5);
    for (int i = 0; i < 4; ++i) create_hot_sun_normal(21, from_top(i), 0, 15, 15);
    end_turn(70);
  }
}

void sunflower_attack::sunbeams() {
  if (now()) {
    set_stage();
    create_sunbeam(320, 240, 90, 20);
  }
  wait(30);
  for (int i = 0; i < 4; ++i) {  // up from the floor
    if (now()) create_sunbeam(320, 378 - 12 * i, 0, 10);
    wait(4);
  }
  wait(15);
  if (now()) {
    for (double slant : {45, 135, 0, 90}) beam_at_soul(slant, 15);
  }
  wait(10);
  for (int i = 1; i <= 8; ++i) {  // in from the sides
    if (now()) {
      create_sunbeam(202 + 12 * i, 240, 90, 10);
      create_sunbeam(438 - 12 * i, 240, 90, 10);
    }
    wait(4);
  }
  wait(15);
  for (int i = 2; i <= 10; ++i) {  // out from the middle
    if (now()) {
      // The pairs start at 324 and 316, already past each other, and part as far as 420 and 220.
      create_sunbeam(300 + 12 * i, 240, 90, 10);
      create_sunbeam(340 - 12 * i, 240, 90, 10);
    }
    wait(4);
  }
  // Takes the place of end_turn: the script goes on at the mark, in the same row.
  if (now()) dialog_resume_at(dazzled, 45);
}

void sunflower_attack::last_light() {
  if (now()) {
    set_stage();
    for (double lane : {267, 279, 291, 303, 315, 378, 366}) create_sunbeam(320, lane, 0, 20);
  }
  wait(30);
  if (now()) {
    for (int i = 0; i < 4; ++i)
      create_hot_sun_easing(463, from_top(i), 180, 15, 0.5, 15, with_sound);
  }
  wait(20);
  wait(5);
  if (now()) {
    for (double slant : {5, -5}) beam_at_soul(slant, 20);
  }
  wait(35);

  // Three hot walls, each with one plain sun that leaves its place.
  if (now()) {
    for (double lane : {375, 349, 323, 270}) create_hot_sun_normal(177, lane, 0, 6, 6);
    // Fills the hole in the hot wall and flies level with it, until set_vspeed takes it out of
    // line and opens that row.
    change_sun = create_sun_normal(177, 291, 0, 6, 6);
  }
  wait(5);
  if (now()) {
    mm_play(snd_change);
    change_sun->set_vspeed(6);
  }
  wait(30);
  if (now()) {
    for (double lane : {375, 349, 270, 296}) create_hot_sun_normal(463, lane, 180, 6, -6);
    change_sun = create_sun_normal(463, 320, 180, 6, -6);
  }
  wait(5);
  if (now()) {
    mm_play(snd_change);
    change_sun->set_vspeed(-6);
  }
  wait(30);
  if (now()) {
    for (double lane : {270, 296, 322, 375}) create_hot_sun_normal(177, lane, 0, 6, 6);
    change_sun = create_sun_normal(177, 349, 0, 6, 6);
  }
  wait(5);
  if (now()) {
    mm_play(snd_change);
    // The position is read before destroy(), so the hot sun starts just where the plain one was.
    create_hot_sun_easing(change_sun->x, change_sun->y, 180, 6, 0.5, 6);
    change_sun.destroy();
  }
  wait(30);

  if (now()) {
    turn_soul_red();
    for (int i = 0; i < 16; ++i) create_sunbeam(40 * i, 240, 90, 10);
    set_box(250, 390, 170, 310, 10);
  }
  wait(10);
  // The step is the angle as well as the count, so the next loop must carry on from 60 or the
  // spiral would jump.
  for (int step = 10; step < 60; ++step) {
    if (now()) spiral_arms(step, {0, 180, 90, 270});
    wait(5);
  }
  for (int step = 60; step < 80; ++step) {  // she tires
    if (now()) {
      sunflower().frame = obj_sunflower_battle_head::flustered;
      sunflower().mercy = true;
      spiral_arms(step, {0, 180});
    }
    // The pause grows from 7 frames at step 60 to 45 at step 79.
    wait(5 + 2 * (step - 59));
  }
  if (now()) {
    // Stops the head's bobbing, which runs only while this is set.
    sunflower().action = false;
    sunflower().def = 0;
    mm_stop(mus_sunflower_ne_battle);
    set_box(square_box, 10);
    dialog_resume_at(spent, 1);
  }
}
