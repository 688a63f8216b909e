/*
 * Moves the player's soul, holds it inside the box and dresses it for its mode. At each step
 * gs().characteristic picks the look in wear_mode() and the way of moving in steer(). The blue
 * modes share one jump, turned toward whichever side floor_side() names, so distances are measured
 * along a Side and not in x or y. isFalling, jumps and waitTime carry that jump from step to step,
 * until fall() ends it on the box's edge or on_collide() on a platform.
 */
#include "battle/soul.h"

#include "art/core.h"
#include "audio/battle.h"
#include "battle/encounter.h"
#include "battle/platforms.h"
#include "battle/soul_gear.h"
#include "battle/spear.h"
#include "battle/turns.h"
#include "core/core.h"
#include "core/effects.h"

namespace {

constexpr double wall_margin = 10;  // from the soul's centre to the box's edge

constexpr std::array all_sides{Side::left, Side::right, Side::up, Side::down};

template <class T>
T by_side(Side side, T left, T right, T up, T down) {
  return std::array{left, right, up, down}[static_cast<int>(side)];
}

Side opposite(Side side) { return by_side(side, Side::right, Side::left, Side::down, Side::up); }
Key arrow(Side side) { return by_side(side, Key::left, Key::right, Key::up, Key::down); }
double heading_to(Side side) { return by_side(side, 180, 0, 90, 270); }
bool horizontal(Side side) { return side == Side::left || side == Side::right; }

/// Which way a coordinate runs toward a side.
int outward(Side side) { return by_side(side, -1, 1, -1, 1); }
double along(Point point, Side side) { return horizontal(side) ? point.x : point.y; }

/// The farthest that the soul's centre may go toward a side.
double limit(Side side) {
  const double edge = by_side(side, gs().left, gs().right, gs().top, gs().bottom);
  // With gs().left at 100 the centre stops at 110; with gs().right at 540, at 530.
  return edge - outward(side) * wall_margin;
}

/// The side that a blue soul falls toward.
std::optional<Side> floor_side() {
  switch (gs().characteristic) {
    case Characteristic::blue_down: return Side::down;
    case Characteristic::blue_up: return Side::up;
    case Characteristic::blue_left: return Side::left;
    case Characteristic::blue_right: return Side::right;
    default: return std::nullopt;
  }
}

// 4 as a rule, 2 when cold or with cancel held, and 0 with both.
double base_step() { return 4 - 2 * gs().cold - 2 * cancel_held(); }

}  // namespace

void obj_soul::on_create() {
  Heart::on_create();
  sprite = spr_soul;
  depth = depths::soul;
  visible = false;

  game_state& state = gs();
  state.characteristic = Characteristic::red;
  state.purple_lines.clear();
  state.timer = 0;
  state.cold = state.hot = false;
}

void obj_soul::on_step() {
  ++gs().timer;
  // Comes before any steering, which is what makes the hit-box trail the soul.
  hit_box().move_to(position());
  burn();
  wear_mode();

  const bool roams = encounter().soul_roams();
  const bool steered = under_fire() || (roams && gs().whoseTurn == WhoseTurn::none);
  if (roams || steered) visible = true;
  if (steered) steer();
  stop_slam();
  if (steered) {
    // A step of 0 only pulls the soul back to the limit, should it be beyond it.
    for (Side side : all_sides) move_toward(side, 0);
  }

  gs().die_x = x - view().x;
  gs().die_y = y - view().y;
}

void obj_soul::burn() {
  // At LV 10 this takes half a point every fifth step, and nothing more once 1 HP or less is left.
  if (gs().hot && gs().timer % 5 == 0 && !at_most(gs().hp, 1)) gs().hp -= gs().lv / 20.0;
}

void obj_soul::wear_mode() {
  const Characteristic mode = gs().characteristic;
  const auto wear = [this](Frame color, double turned_by = 0) {
    frame = color;
    angle = enemy_attacks() ? turned_by : 0;
  };
  switch (mode) {
    case Characteristic::red: wear(red); break;
    case Characteristic::orange: wear(orange); break;
    case Characteristic::yellow_up: wear(yellow, 180); break;
    case Characteristic::green: wear(green); break;
    case Characteristic::aqua: wear(aqua); break;
    case Characteristic::purple: wear(purple); break;
    case Characteristic::blue_down: wear(blue); break;
    case Characteristic::blue_up: wear(blue, 180); break;
    case Characteristic::blue_left: wear(blue, 270); break;
    case Characteristic::blue_right: wear(blue, 90); break;
  }

  if (mode == Characteristic::orange && under_fire() && gs().timer % 10 == 0) {
    create<soul_orange_effect>(position());
  }
  if (mode != Characteristic::green || !enemy_attacks()) destroy_all<obj_spear>();
  if (mode != Characteristic::purple || !enemy_attacks()) destroy_all<obj_purple_line>();
}

void obj_soul::steer() {
  using enum Side;
  switch (gs().characteristic) {
    case Characteristic::red: return walk_if_held({left, right, up, down});
    case Characteristic::orange: return drift();
    case Characteristic::aqua: return walk_backward();
    case Characteristic::green: return guard();
    case Characteristic::yellow_up: walk_if_held({left, right, up, down}); return shoot();
    case Characteristic::purple: walk_if_held({left, right}); return ride_rails();
    case Characteristic::blue_down:
    case Characteristic::blue_up: walk_if_held({left, right}); return jump_and_fall(*floor_side());
    case Characteristic::blue_left:
    case Characteristic::blue_right: walk_if_held({up, down}); return jump_and_fall(*floor_side());
  }
}

double& obj_soul::coordinate(Side side) { return horizontal(side) ? x : y; }

/// Negative beyond the limit.
double obj_soul::room_toward(Side side) { return (limit(side) - coordinate(side)) * outward(side); }

/// Ends on the limit at the farthest, even from beyond it.
void obj_soul::move_toward(Side side, double step) {
  double& place = coordinate(side);
  place = room_toward(side) > step ? place + step * outward(side) : limit(side);
}

void obj_soul::walk(Side side, double step) {
  double& place = coordinate(side);
  // Unlike move_toward(), this compares the room with base_step() even when `step` is doubled, so
  // a fast walk can pass the limit; the last loop of on_step() brings it back in the same step.
  place = room_toward(side) > base_step() ? place + step * outward(side) : limit(side);
}

void obj_soul::walk_if_held(std::initializer_list<Side> sides) {
  const double step = speedup ? 2 * (4 - 2 * gs().cold) : base_step();
  for (Side side : sides) {
    if (key_held(arrow(side))) walk(side, step);
  }
}

void obj_soul::drift() {
  // Walks before reading the keys, so a new direction counts from the next step. With no key held
  // the soul keeps going.
  if (moveDirection) walk(*moveDirection, base_step());
  const auto held = std::ranges::find_if(all_sides, key_held, arrow);
  if (held != all_sides.end()) moveDirection = *held;
}

void obj_soul::walk_backward() {
  for (Side side : all_sides) {
    if (key_held(arrow(opposite(side)))) walk(side, base_step());
  }
}

// One step of standing or rising; once isFalling is set, fall() takes over. `jumps` counts down
// while the key is held, which slows the rise: 8 pixels a step at 20, 6 at 10.
void obj_soul::jump_and_fall(Side floor) {
  const auto lowered = [&](double by) { return position() + polar(by, heading_to(floor)); };
  if (touching<obj_green_platform>(*this, lowered(3)).empty()) {
    horizontal(floor) ? set_vspeed(0) : set_hspeed(0);
  }
  if (isFalling) return fall(floor);

  if (jumps <= 0) {
    waitTime = 0;
    isFalling = true;
  }
  if (key_held(arrow(opposite(floor)))) {
    --jumps;
    move_toward(opposite(floor), jumps / 5.0 + 4);
  } else if (room_toward(floor) > 0 && touching<Platform>(*this, lowered(5)).empty()) {
    // A jump cut short starts the float in fall() from its beginning. A soul that merely lost its
    // footing goes on from the waitTime that stand() left.
    if (jumps < full_jump) waitTime = 0;
    jumps = 0;
    isFalling = true;
  }
}

// From a waitTime of 0 the soul first floats: 7 pixels up in five steps (2, 2, 1, 1, 1), then 9
// down in six (1, 1, 1, 2, 2, 2). After that `jumps` counts up, and each step of the fall is a
// fifth of a pixel longer than the last.
void obj_soul::fall(Side floor) {
  ++waitTime;
  if (waitTime <= 5) {
    move_toward(opposite(floor), waitTime <= 2 ? 2 : 1);
  } else if (waitTime <= 11) {
    move_toward(floor, waitTime <= 8 ? 1 : 2);
  } else if (room_toward(floor) > 0) {
    ++jumps;
    move_toward(floor, jumps / 5.0 + 4);
  } else {
    stand(0);
  }
}

/// `wait_time` is where the next fall without a jump will begin.
void obj_soul::stand(int wait_time) {
  isFalling = false;
  jumps = full_jump;
  waitTime = wait_time;
}

void obj_soul::on_collide() {
  const std::optional<Side> floor = floor_side();
  for (Platform& platform : touching<Platform>(*this)) {
    const bool carries = as<obj_green_platform>(platform);
    if (carries) set_velocity({});
    if (!floor) continue;

    const double surface = along(platform.position(), *floor);
    const auto height = [&](Point at) { return (surface - along(at, *floor)) * outward(*floor); };
    // A falling soul must have been more than 7 pixels clear at its previous position, so one that
    // comes from below passes through. One that is not falling stays on unless the jump key is
    // held.
    const bool lands = isFalling ? height(previous_position()) > 7
                                 : !key_held(arrow(opposite(*floor))) && height(position()) > 3;
    if (!lands) continue;

    // With the platform at y 300 and the floor below, the centre rests at 289.
    coordinate(*floor) = surface - 11 * outward(*floor);
    stand(hover_over);
    if (carries) horizontal(*floor) ? set_vspeed(platform.vspeed()) : set_hspeed(platform.hspeed());
  }
}

// A slam is known by its speed alone. Once the wall it heads for is nearer than one step at that
// speed, the soul is set on the limit instead of shooting past it.
void obj_soul::stop_slam() {
  if (!nearly(speed(), slam_speed)) return;
  waitTime = hover_over;
  for (Side side : all_sides) {
    if (!nearly(heading(), heading_to(side)) || room_toward(side) >= slam_speed) continue;
    coordinate(side) = limit(side);
    set_speed(0);
    stand(0);
    create<obj_shaker>();
    mm_play(snd_fall);
  }
}

void obj_soul::guard() {
  move_to({(gs().left + gs().right) / 2, (gs().top + gs().bottom) / 2});
  const auto pressed = std::ranges::find_if(all_sides, key_pressed, arrow);
  if (pressed == all_sides.end()) return;
  // These angles count from up, not from the right as in heading_to(): left is 90 here and 180
  // there.
  for (obj_spear& spear : each<obj_spear>()) spear.face(by_side(*pressed, 90, 270, 0, 180));
}

void obj_soul::ride_rails() {
  const std::vector<double>& rails = gs().purple_lines;
  // at() throws if the list is empty or too short for the current rail, so the rails must be there
  // before the purple soul is steered. They must run from top to bottom, since Down moves to the
  // next index.
  const double rail = rails.at(cur_purple_line);
  if (moving == 0) {
    y = rail;
    if (key_pressed(Key::down) && cur_purple_line + 1 < std::ssize(rails)) moving = 1;
    if (key_pressed(Key::up) && cur_purple_line > 0) moving = -1;
    return;
  }
  const double next_rail = rails.at(cur_purple_line + moving);
  // Half the gap at a time: from 100 to 140 the soul goes to 120, then 140. The branch above holds
  // it on the rail from the next step.
  y += (next_rail - rail) / 2;
  if ((next_rail - y) * moving < 0.1) {
    cur_purple_line += moving;
    moving = 0;
  }
}

void obj_soul::shoot() {
  if (confirm_pressed() && bullet_time <= 0) {
    mm_play(snd_shoot);
    create<obj_bullet>(position()).angle = angle + 180;
    // With the decrement below, the next shot can come five steps later at the earliest.
    bullet_time = 5;
  }
  --bullet_time;
}
