/*
 * Holds the table of the six souls and moves them through their scenes. Callers create a soul and
 * then choose its movement, which on_step carries out according to `state`, while alarms handle
 * timed changes. Two sequences run on alarms: a blink and outward slide that ends in a change of
 * room, and a glide that turns into an orbit. The orbit and the whirl share circle(), which places
 * a soul from its centre and bearing.
 */
#include "encounters/zompot/six_souls.h"

#include "art/zompot.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "battle/soul.h"
#include "core/core.h"
#include "encounters/zompot/layers.h"

// The order matters to callers that index the table, such as the virtues in phase two. Places in a
// ring come from ring_direction instead, which uses each multiple of 60 from 0 to 300 once, so
// reordering the rows moves no soul in the ring.
constinit const std::array<SoulNature, 6> six_souls{{
    {kind_of<obj_aqua_soul>, obj_soul::aqua, colors::soul_aqua, 120, {"focus", "专注"}},
    {kind_of<obj_orange_soul>, obj_soul::orange, colors::soul_orange, 60, {"courage", "勇气"}},
    {kind_of<obj_blue_soul>, obj_soul::blue, colors::soul_blue, 180, {"kindness", "善良"}},
    {kind_of<obj_purple_soul>, obj_soul::purple, colors::soul_purple, 0, {"composure", "沉着"}},
    {kind_of<obj_green_soul>, obj_soul::green, colors::soul_green, 240, {"tenacity", "坚韧"}},
    {kind_of<obj_yellow_soul>, obj_soul::yellow, colors::soul_yellow, 300, {"wisdom", "智慧"}},
}};

namespace {
constexpr double ring_radius = 50;
constexpr double glide_ease = 36;  // each frame covers this fraction of the way that is left
constexpr double first_orbit_step = 20;
}  // namespace

const SoulNature& obj_all_soul::nature() const {
  for (const SoulNature& each : six_souls) {
    // Each row needs its own kind, since the first match decides the frame and the ring place.
    // on_create already calls this, so a kind without a row throws as soon as it is created.
    if (kind().is(each.kind())) return each;
  }
  throw std::logic_error("A soul must be one of the six.");
}

void obj_all_soul::on_create() {
  sprite = spr_all_soul;
  frame = nature().frame;
  depth = layers::souls;
  visible = false;
}

void obj_all_soul::six_soul_goto() {
  center_ = soul();
  target_ = soul().position() + polar(ring_radius, nature().ring_direction);
  set_motion(heading_between(position(), target_), distance(position(), target_) / glide_ease);
  state = State::glide;
  // The glide slows as it nears the target and never quite gets there, so a timer ends it. After
  // 160 frames about 1% of the distance is left, and the first circle() closes that gap.
  alarm[arrive] = 160;
}

void obj_all_soul::hover() {
  y_create = y;
  state = State::bob;
}

void obj_all_soul::whirl_about(Instance& center) {
  center_ = center;
  bearing_ = heading_between(center.position(), position());
  angle_add = 0;
  state = State::whirl;
}

void obj_all_soul::on_alarm(int which) {
  switch (which) {
    case appear: return blink(true, vanish);
    case vanish: return blink(false, reappear);
    case reappear: return blink(true, swoosh);
    case swoosh:
      mm_play(snd_into_battle);
      alarm[mark_start] = 1;
      break;
    case mark_start:
      // From a place in a ring, the same direction leads straight outward: a soul at radius r
      // slides to r + 50.
      target_ = position() + polar(ring_radius, nature().ring_direction);
      alarm[slide] = 1;
      break;
    case slide: return slide_outward();
    case arrive:
      // Stops the glide's own motion, since from here circle() sets the position directly.
      set_speed(0);
      bearing_ = heading_between(position(), center_->position());
      angle_add = first_orbit_step;
      state = State::orbit;
      break;
  }
}

void obj_all_soul::blink(bool shown, Alarm next) {
  visible = shown;
  mm_play(snd_black);
  alarm[next] = 7;
}

void obj_all_soul::slide_outward() {
  // Ten calls each halve the distance, 50 to 25 to 12.5 and so on down to about 0.05, and the next
  // lands exactly on the target. The fade takes longer: 20 calls from full alpha.
  move_to(slide_steps_-- > 0 ? (position() + target_) * 0.5 : target_);
  alpha -= 0.05;
  alarm[slide] = 1;
  // The souls fade together, so one of them is picked to change the room on behalf of all.
  if (as<obj_aqua_soul>(*this) && at_most(alpha, 0)) {
    gs().whoseTurn = WhoseTurn::enemy;
    go_to_room(Room::omg_flower_pot_battle);
  }
}

void obj_all_soul::on_step() {
  timer += 0.1;
  switch (state) {
    case State::still: break;
    case State::glide: set_speed(distance(position(), target_) / glide_ease); break;
    case State::orbit:
      circle(ring_radius);
      angle_add -= 0.5;
      // The step runs from 20 down to 0.5 over 40 frames and then starts again, so the orbit
      // surges and slows. One such cycle turns the soul by 410 degrees.
      if (at_most(angle_add, 0)) angle_add = first_orbit_step;
      break;
    case State::fly_away:
      // bearing_ points at the centre, so the opposite heading leads away from it. Adding half a
      // degree a frame bends the path into a curve.
      set_motion(bearing_ - 180, speed() + 0.5);
      bearing_ += 0.5;
      break;
    case State::bob: y = y_create + 10 * std::sin(timer); break;
    case State::whirl:
      circle(100);
      angle_add += 6;
      break;
  }
}

void obj_all_soul::circle(double radius) {
  // The bearing runs from soul to centre, hence the subtraction.
  move_to(center_->position() - polar(radius, bearing_));
  bearing_ += angle_add;
}

obj_all_soul& create_soul(const SoulNature& nature, Point place) {
  // The cast holds only because every kind in six_souls derives from obj_all_soul; a new row must
  // keep to that.
  return static_cast<obj_all_soul&>(create(nature.kind(), place.x, place.y));
}

void create_soul_ring(Point center, double radius) {
  for (const SoulNature& nature : six_souls) {
    create_soul(nature, center + polar(radius, nature.ring_direction));
  }
}
