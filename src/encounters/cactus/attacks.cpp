/*
 * Plays the ten enemy turns and the counter-attack as timed sequences. start_turn picks a method
 * by turn number, and that method is run again from its top at each step: now() holds only for the
 * step that is due, wait and beat lead on to the next, and again repeats the present one, counted
 * by repeats(). Work outside a now() check would therefore be done on every run. Some turns also
 * start a second method in a numbered slot, which runs beside the main sequence.
 */
#include "encounters/cactus/attacks.h"

#include "audio/sounds.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/cactus/cactus.h"

namespace {

constexpr BoxEdges spear_box{300, 340, 220, 260};
constexpr double ring_radius = 150;

constexpr int pincer_count = 3;
constexpr int noose_count = 15;
constexpr int frost_passes = 6;
constexpr double climax_seconds = 41;  // into the last track

/// The blink before her last stand. It hides even her.
class black9 : public Kind<black9, ScreenCover> {
  void on_create() override { start({.fade = 0.075, .depth = -1e12}); }
  void on_step() override {
    if (at_least(alpha, 1.1)) return destroy();
    ScreenCover::on_step();
  }
};

/// The night closes in on her last spiral. It lies behind the thorns, which must still be dodged,
/// and leaves the box's frame standing out, so that the soul can still tell where its walls are.
class black10 : public Kind<black10, ScreenCover> {
  void on_create() override { start({.fade = 0.002, .depth = -500}); }
  void on_step() override {
    if (at_least(alpha, 1.02) || !sound_playing(mus_cactus_ge_battle_end)) return destroy();
    ScreenCover::on_step();
  }
  void on_draw() override {
    ScreenCover::on_draw();
    // Drawn after the cover, or the cover would hide it. With no box there is no frame to draw.
    if (const box* frame = first<box>()) draw_box_frame(frame->alpha);
  }
};

// Green thorns.

using GuidedSpawner = decltype(&create_green_thorn);
constexpr GuidedSpawner straight = create_green_thorn;
constexpr GuidedSpawner turning = create_rotate_green_thorn;

struct Shot {
  int delay;
  double heading;
};

void shoot(GuidedSpawner spawn, double distance, double speed, std::initializer_list<Shot> shots) {
  for (const Shot& shot : shots) spawn(distance, shot.heading, speed, shot.delay);
}

double random_side() { return choose({0, 90, 180, 270}); }

// The three bars lie 40 frames apart, with delays 152 to 188, 192 to 228 and 232 to 268, and the
// closing five run on from 272 to 304. The wait that follows this call in last_stand depends on
// that 304.
void last_barrage() {
  create_green_thorn(240, 270, 15, 0);
  create_green_thorn(360, 270, 15, 0);
  // clang-format off
  shoot(straight, 480, 15, {
    {0, 90}, {8, 270}, {16, 180}, {20, 135}, {32, 0}, {48, 180}, {56, 90}, {60, 135}, {64, 0},
    {72, 180}, {88, 0}, {100, 225}});
  shoot(turning, 480, 15, {
    {14, 270}, {30, 90}, {70, 270}, {86, 0}, {94, 0}, {102, 45}, {110, 180}, {118, 225}, {126, 0}});
  // clang-format on
  for (int bar = 0; bar < 3; ++bar) {
    for (int delay : {152, 160, 168, 176, 184, 188}) {
      create_green_thorn(480, random_side(), 15, delay + 40 * bar);
    }
  }
  for (int delay : {272, 280, 288, 296, 304}) create_green_thorn(480, random_side(), 15, delay);
}

// Loose thorns.

/// Six cold thorns that draw back through one point and then burst from it.
void frost_star(Point center, double turn) {
  for (int i = 0; i < 6; ++i) create_cold_thorn(center, turn + 60 * i, -3);
}

// Draws points over the whole screen until one misses the box; a point on an edge counts as
// inside. The box must leave some of the screen free, or the loop would not end.
Point random_point_outside_box() {
  for (;;) {
    const Point at{random_real(0, screen_width), random_real(0, screen_height)};
    if (at.x < gs().left || at.x > gs().right || at.y < gs().top || at.y > gs().bottom) return at;
  }
}

// Sets five thorns 72 degrees apart on a ring, each aimed through the centre, plain and cold by
// turns. Each step turns the ring by 10 degrees: step 43 puts arm 0 at 430, which is 70, and step
// 44 at 80.
void spiral_ring(int step) {
  for (int arm = 0; arm < 5; ++arm) {
    const double heading = 10 * step + 72 * arm;
    const auto spawn = arm % 2 == 0 ? create_thorn : create_cold_thorn;
    // A call through a function pointer gets no default arguments, so the style must be passed
    // even when it is plain.
    spawn(screen_center - polar(ring_radius, heading), heading, 1, {});
  }
}

/// A track that has run out reads as position 0, so it must also be playing.
bool before_climax() {
  return sound_playing(mus_cactus_ge_battle_end) &&
         sound_position(mus_cactus_ge_battle_end) < climax_seconds;
}

void set_stage(BoxEdges edges, Point soul_at) {
  set_box(edges, 10);
  soul().move_to(soul_at);
  turn_soul_red();
}

void raise_spear() {
  set_box(spear_box, 10);
  soul().move_to(arena_center);
  turn_soul_green();
}

}  // namespace

void cactus_attack::start_turn() {
  switch (static_cast<int>(gs().turn)) {
    case 1: return play(&cactus_attack::first_lesson);
    case 2: return play(&cactus_attack::downpour);
    case 3: return play(&cactus_attack::crown_of_thorns);
    case 4: return play(&cactus_attack::portcullis);
    case 5: return play(&cactus_attack::slow_and_sly);
    case 6: return play(&cactus_attack::whirlwind);
    case 7: return play(&cactus_attack::volleys);
    case 8: return play(&cactus_attack::open_ground);
    case 9: return play(&cactus_attack::narrow_pass);
    case 10: return play(&cactus_attack::last_stand);
  }
}

void cactus_attack::first_lesson() {
  if (now()) raise_spear();
  wait(15);
  if (!now()) return;
  // clang-format off
  shoot(straight, 360, 12, {
    {0, 0}, {5, 0}, {10, 180}, {15, 0}, {20, 0}, {25, 0}, {35, 180}, {45, 180}, {55, 0}, {60, 180},
    {65, 0}});
  // clang-format on
  shoot(turning, 360, 12, {{70, 90}});
  shoot(straight, 300, 5, {{0, 270}, {10, 270}, {20, 90}, {40, 90}, {45, 270}});
  end_turn(120);
}

void cactus_attack::downpour() {
  if (now()) raise_spear();
  wait(15);
  if (!now()) return;
  // Over 350 pixels a plain thorn needs 50 frames and a turning one 40, so a turning thorn can
  // arrive before a plain one sent 6 frames earlier. The last delay is 294, which leaves time for
  // either before the turn ends.
  for (int i = 0; i < 50; ++i) {
    if (random_int(1, 6) == 1) {
      create_rotate_green_thorn(350, random_side(), 8.75, 6 * i);
    } else {
      create_green_thorn(350, random_side(), 7, 6 * i);
    }
  }
  end_turn(360);
}

/// Seven thorns of each crown come for the spear, and then the other five for the bare soul.
void cactus_attack::crown_of_thorns() {
  if (now()) set_stage(spear_box, arena_center);
  wait(15);
  for (int wave = 0; wave < 5; ++wave) {
    if (now()) {
      set_box(spear_box, 3);
      turn_soul_green();
      // Leftovers of the last wave must go, or ripen_one_thorn could pick one of them instead of a
      // thorn of this crown.
      thorn_list.clear();
      for (int heading = 0; heading < 360; heading += 30) {
        thorn_list.push_back(create_thorn(screen_center - polar(ring_radius, heading), heading, 0,
                                          {.accelerating = false, .sound = false}));
      }
      mm_play(snd_thorn1);
    }
    wait(15);
    for (int i = 0; i < 7; ++i) {
      if (now()) ripen_one_thorn();
      wait(5);
    }
    wait(20);
    if (now()) {
      set_box(280, 360, 200, 280, 3);
      turn_soul_red();
      for (Thorn& thorn : each<obj_thorn>()) thorn.slow = true;
      mm_play(snd_thorn2);
    }
    wait(35);
  }
  if (now()) end_turn(20);
}

// Swaps one random crown thorn for a green one at the same distance and heading, so that it seems
// to change colour where it hangs. Destroying it empties its Ref, and the next call drops such
// entries before it picks, since an empty one must not be dereferenced.
void cactus_attack::ripen_one_thorn() {
  std::erase_if(thorn_list, [](Ref<Thorn> thorn) { return !thorn; });
  if (thorn_list.empty()) return;
  Thorn& thorn = *thorn_list[random_int(0, static_cast<int>(thorn_list.size()) - 1)];
  create_green_thorn(distance(thorn.position(), soul().position()), thorn.heading(), 6, 0);
  thorn.destroy();
  mm_play(snd_change);
}

// Each wall is four thorns 10 pixels apart that fill one half of the box: the first takes y 385 to
// 355 from the left, the second 315 to 345 from the right, so the free half changes with each
// wall. Walls keep coming until call_pincers has counted to pincer_count.
void cactus_attack::portcullis() {
  struct Wall {
    Point first;
    double pitch, heading;
  };
  constexpr std::array<Wall, 4> walls{
      {{{240, 385}, -10, 0}, {{400, 315}, 10, 180}, {{400, 385}, -10, 180}, {{240, 315}, 10, 0}}};

  if (now()) {
    set_stage({240, 400, 310, 390}, {320, 340});
    pincers_called = 0;
    start(2, &cactus_attack::call_pincers, 110);
  }
  wait(10);
  if (now() && pincers_called < pincer_count) {
    const Wall& wall = walls[repeats() % walls.size()];
    for (int i = 0; i < 4; ++i) {
      create_thorn(wall.first + Point{0, wall.pitch * i}, wall.heading, 0, {.nearer = false});
    }
    again(15);
  }
}

void cactus_attack::call_pincers() {
  start(3, &cactus_attack::pincer, 1);
  if (++pincers_called == pincer_count) return end_turn(70);
  again(150);
}

// Five rounds spread from the middle outward: x is 320 in round 0, then 305 and 335, up to 260 and
// 380 in round 4. Each thorn is aimed at the hit box as it stands in that round.
void cactus_attack::pincer() {
  if (repeats() == 5) return;
  for (int side : {1, -1}) {
    for (double y : {280, 420}) {
      const Point at{320.0 + side * 15 * repeats(), y};
      create_cold_thorn(at, toward_hit_box(at), 0);
    }
  }
  again(2);
}

void cactus_attack::slow_and_sly() {
  if (now()) raise_spear();
  wait(15);
  if (!now()) return;
  // clang-format off
  shoot(straight, 420, 4, {
    {0, 315}, {5, 180}, {15, 90}, {25, 0}, {35, 0}, {45, 270}, {55, 270}, {65, 135}, {75, 45},
    {85, 180}, {95, 45}, {105, 45}, {115, 135}, {125, 270}, {135, 180}, {145, 90}, {155, 0},
    {165, 225}, {175, 45}, {185, 0}});
  shoot(turning, 420, 12, {
    {50, 90}, {55, 90}, {70, 315}, {80, 135}, {90, 0}, {100, 135}, {110, 45}, {120, 0}, {130, 270},
    {140, 180}, {150, 180}, {160, 270}, {170, 225}, {180, 45}, {190, 180}, {200, 315}, {210, 0},
    {220, 90}, {230, 315}, {240, 180}});
  // clang-format on
  end_turn(300);
}

void cactus_attack::whirlwind() {
  if (now()) raise_spear();
  wait(15);
  if (!now()) return;
  for (int i = 0; i < 20; ++i) create_green_thorn(360, 90 * (i % 4), 10, 3 * i);
  for (int i = 20; i < 40; ++i) create_rotate_green_thorn(360, 90 * (i % 4) + 90, 10, 3 * i);
  for (int i = 0; i < 60; ++i) create_green_thorn(360, 20 * (i % 18), 15, 2 * i + 150);
  end_turn(300);
}

void cactus_attack::volleys() {
  if (now()) raise_spear();
  wait(15);
  if (!now()) return;
  shoot(straight, 360, 3, {{0, 0}, {40, 0}, {80, 0}});
  shoot(straight, 360, 12,
        {{95, 90}, {100, 270}, {105, 225}, {130, 225}, {135, 270}, {165, 270}, {175, 90}});
  shoot(turning, 360, 12, {{100, 0}, {110, 225}, {115, 315}, {150, 135}, {160, 225}});
  for (int volley = 0; volley < 8; ++volley) {
    const double heading = random_side();
    const GuidedSpawner spawn = choose({straight, turning});
    // All six of a volley start together and part by speed alone: at 8 the 360 pixels take 45
    // frames, at 18 only 20. The next volley starts 23 frames on, so its first thorn is due at 43,
    // before the last of this one.
    for (int i = 0; i < 6; ++i) spawn(360, heading, 8 + 2 * i, 23 * volley + 190);
  }
  end_turn(410);
}

void cactus_attack::open_ground() {
  if (now()) {
    set_stage({24, 616, 150, 390}, {320, 270});
    start(2, &cactus_attack::frost_on_the_edges, 5);
  }
  wait(20);
  for (int noose = 0; noose < noose_count; ++noose) {
    if (now()) {
      const double turn = random_real(0, 360);
      for (int i = 0; i < 8; ++i) {
        const double heading = turn + 45 * i;
        create_thorn(hit_box().position() - polar(100, heading), heading, 1);
      }
    }
    wait(30);
  }
  if (now()) end_turn(60);
}

void cactus_attack::frost_on_the_edges() {
  if (attack_cnt >= noose_count) return;
  const auto random_column = [] {
    // Rounding inward keeps the column between the edges when they are not whole: from 24.3 to
    // 615.6 it picks 25 to 615.
    return static_cast<double>(random_int(std::ceil(gs().left), std::floor(gs().right)));
  };
  const Point above{random_column(), gs().top};
  const Point below{random_column(), gs().bottom};
  const double turn = random_real(0, 360);
  frost_star(above, turn);
  frost_star(below, turn);
  again(10);
}

void cactus_attack::narrow_pass() {
  if (now()) {
    set_stage({294, 346, 90, 390}, screen_center);
    start(2, &cactus_attack::traffic, 1);
  }
  wait(1);
  for (int pass = 0; pass < frost_passes; ++pass) {
    for (int row = 0; row < 9; ++row) {
      if (now()) {
        // A six-armed star turned by 90 degrees looks like one turned by 30, so neighbouring rows
        // point into each other's gaps, and each pass swaps the two sorts of row.
        for (double x : {170, 470}) frost_star({x, 60.0 * row}, 90 * ((row + pass) % 2));
      }
      beat(4);
    }
    wait(60);
  }
  if (now()) end_turn(1);
}

/// Up and down the narrow pass, in four lanes.
void cactus_attack::traffic() {
  if (attack_cnt >= frost_passes) return;
  constexpr ThornStyle steady{.accelerating = false, .nearer = false, .sound = false};
  const auto random_lane = [] { return 301.0 + 12 * random_int(0, 3); };
  create_thorn({random_lane(), 90}, 270, 3, steady);
  create_thorn({random_lane(), 390}, 90, 3, steady);
  again(25);
}

void cactus_attack::last_stand() {
  constexpr int first_star_step = 23;
  constexpr int first_spiral_step = 43;
  constexpr int last_words = 5;  // the entry after this attack's cue

  if (now()) {
    raise_spear();
    start_track(mus_cactus_ge_battle_end);
  }
  wait(63);
  if (now()) create<black9>(screen_center);
  wait(13);
  if (now()) {
    undying_cactus().rally();
    last_barrage();
  }
  // The last thorn of last_barrage has a delay of 304 and 480 / 15 = 32 frames to fly, so the soul
  // must stay green until these 336 are up.
  wait(336);
  if (now()) {
    turn_soul_red();
    set_box(gs().left - 40, gs().right + 40, gs().top - 40, gs().bottom + 40, 10);
  }
  wait(8);
  for (int step = 3; step < first_spiral_step; ++step) {
    if (now()) {
      if (step >= first_star_step) {
        const Point center = random_point_outside_box();
        frost_star(center, random_real(0, 360));
      }
      const Point at = random_point_outside_box();
      create_thorn(at, toward_hit_box(at), 1);
    }
    wait(8);
  }
  // again(2) ends the step for this run, so the next block is reached only when the track passes
  // climax_seconds or stops. The end is tied to the music and not to a count of frames.
  if (now() && before_climax()) {
    if (repeats() == 0) create<black10>(screen_center);
    spiral_ring(first_spiral_step + repeats());
    again(2);
  }
  if (now()) {
    UndyingCactus& cactus = undying_cactus();
    cactus.falter();
    cactus.keep = cactus.death = true;
    cactus.atk = 0;
    dialog_resume_at(last_words, 150);
  }
  wait(45);
  if (now()) set_box(square_box, 10);
}

void cactus_attack::counter_attack() {
  set_box(190, 450, 130, 390, 10);
  turn_soul_red();
  gs().item_attack_cnt = 40;
  start(0, &cactus_attack::crossfire, 1);
}

/// From both banks, faster and faster.
void cactus_attack::crossfire() {
  int& volleys_left = gs().item_attack_cnt;
  if (volleys_left == 0) return my_turn_in(60);
  for (const auto spawn : {create_thorn, create_thorn, create_cold_thorn}) {
    const Point at{choose({520.0, 120.0}), random_real(0, screen_height)};
    spawn(at, toward_hit_box(at), 0, {});
  }
  --volleys_left;
  // The gap is half of the volleys left, but at least 5: 19 frames after the first volley, 6 when
  // 12 are left, and 5 from 11 on.
  again(std::max(volleys_left / 2, 5));
}
