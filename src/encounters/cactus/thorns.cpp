/*
 * Moves two families of thorns. A loose thorn starts out pointing backward, turns to its heading
 * while it fades in, and then launches. A guided thorn is put back on a line through the soul on
 * each step, and its arrival alarm strikes whether or not the two have touched. The turning
 * variety adds a swing to that path and must account for its length in detour().
 */
#include "encounters/cactus/thorns.h"

#include "art/cactus.h"
#include "audio/cactus.h"
#include "battle/battle.h"

namespace {

constexpr double feint_range = 100;

Thorn& point_backward(Thorn& thorn, double heading, double speed, ThornStyle style) {
  thorn.set_heading(heading);
  // Starting exactly 180 above the heading matters: on_step() only turns the thorn downward, while
  // angle - heading() is above 0.5.
  thorn.angle = thorn.heading() + 180;
  thorn.launch_speed = speed;
  thorn.slow = style.accelerating;
  thorn.sound = style.sound;
  if (style.nearer) thorn.depth -= 1;
  if (style.sound) mm_play(snd_thorn1);
  return thorn;
}

}  // namespace

void Thorn::grow(Temperature to) {
  temperature = to;
  sprite = to == Temperature::cold ? spr_cold_thorn : spr_thorn;
  depth = thorn_depth;
  alpha = 0;
  swept = true;
}

// Each step closes a third of the remaining turn and fade. From 180 degrees that goes 120, 80, 53
// and so on, under 0.5 after 15 steps, and the 16th launches. Alpha passes 0.9 on the 6th step and
// snaps to 1, so harmful() is true while the thorn is still turning.
void Thorn::on_step() {
  if (angle - heading() > 0.5) {
    angle += (heading() - angle) / 3;
    alpha += (1 - alpha) / 3;
  } else {
    angle = heading();
    if (sound) mm_play(snd_thorn2);
    sound = false;
    set_speed(launch_speed);
    // Takes effect on the next step. A launch speed of -2 gives -2, -1.5, -1, -0.5, 0 and then
    // forward motion.
    if (slow) launch_speed += 0.5;
  }
  if (alpha > 0.9) alpha = 1;
}

Thorn& create_thorn(Point at, double heading, double speed, ThornStyle style) {
  return point_backward(create<obj_thorn>(at), heading, speed, style);
}

Thorn& create_cold_thorn(Point at, double heading, double speed, ThornStyle style) {
  return point_backward(create<obj_cold_thorn>(at), heading, speed, style);
}

void GuidedThorn::grow(Sprite picture) {
  sprite = picture;
  depth = thorn_depth;
  visible = false;
  blockable = true;
}

// The heading must be set before line_up(), which reads it, and speed_ before start_moving().
GuidedThorn& GuidedThorn::aim(double range, double direction, double pace, int delay) {
  angle = direction;
  set_heading(direction);
  line_up(range);
  speed_ = pace;
  alarm[set_off] = delay;
  // Travel time, rounded up to whole frames; tolerance keeps a tiny rounding error from adding a
  // frame. A range of 300 at pace 7 takes 43 frames, so with a delay of 20 it strikes at 63, or at
  // 73 with a detour of 10.
  alarm[arrive] = std::ceil(range / pace - tolerance) + delay + detour();
  if (delay == 0) start_moving();
  return *this;
}

void GuidedThorn::on_contact() {
  hurt();
  destroy();
}

double GuidedThorn::range() const { return distance(position(), soul().position()); }

void GuidedThorn::on_alarm(int which) {
  if (which == set_off) start_moving();
  if (which == arrive) on_contact();
}

// Keeps the present distance but moves the thorn back onto its line, so a soul that steps aside
// takes the line with it.
void GuidedThorn::on_step() { line_up(range()); }

void GuidedThorn::start_moving() {
  visible = true;
  set_speed(speed_);
}

void GuidedThorn::line_up(double range) { move_to(soul().position() - polar(range, heading())); }

void obj_green_thorn::on_create() { grow(spr_green_thorn); }

void obj_rotate_green_thorn::on_create() { grow(spr_rotate_green_thorn); }

void obj_rotate_green_thorn::on_alarm(int which) {
  if (which != swing) return GuidedThorn::on_alarm(which);
  // Turning by a third each frame takes 180 down to 4.7 in nine firings, and the tenth snaps to
  // the target and sets off again. These ten frames are the 10 in detour(); change the 5 or the
  // third and that must change too.
  if (direction_target - angle > 5) {
    angle += (direction_target - angle) / 3;
    set_heading(angle);
    alarm[swing] = 1;
  } else {
    angle = direction_target;
    set_motion(angle, speed_);
  }
}

void obj_rotate_green_thorn::on_step() {
  // turned stays set, since the thorn is still within 100 pixels after the swing and would
  // otherwise feint again.
  if (!turned && at_most(range(), feint_range)) {
    turned = true;
    direction_target = angle + 180;
    set_speed(0);
    alarm[swing] = 1;
  }
  GuidedThorn::on_step();
}

GuidedThorn& create_green_thorn(double distance, double heading, double speed, int delay) {
  return create<obj_green_thorn>().aim(distance, heading, speed, delay);
}

GuidedThorn& create_rotate_green_thorn(double distance, double heading, double speed, int delay) {
  return create<obj_rotate_green_thorn>().aim(distance, heading, speed, delay);
}
