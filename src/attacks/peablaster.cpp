/*
 * Runs a blaster from entrance to recoil, and its beam. create_peablaster sets the start and the
 * aim, on_step brakes and then counts ab_timer, and fire() makes the beam, which follows the
 * recoil. The beam's end destroys the blaster through `creator`.
 */
#include "attacks/peablaster.h"

#include "art/attacks.h"
#include "audio/attacks.h"
#include "core/core.h"
#include "core/effects.h"

namespace {
constexpr double slide_speed = 50;
constexpr double slide_distance = 225;  // 45 + 40 + ... + 5
constexpr int open_mouth = 5;           // the last frame
constexpr int recoil_frames = 35;
constexpr double beam_depth = -10;
}  // namespace

void obj_peablaster::on_create() {
  sprite = spr_peablaster;
  depth = beam_depth - 1;
  swept = true;
  set_speed(slide_speed);
}

void obj_peablaster::on_step() {
  if (speed() > 0) return add_speed(-5);

  if (ab_timer == wait_time - 4) {
    frame_speed = 1;
  } else if (ab_timer == wait_time) {
    fire();
  } else if (ab_timer > wait_time && ab_timer < wait_time + recoil_frames) {
    // From rest the speed runs -2, -4 and so on, which backs the blaster away from its aim.
    set_motion(angle - 90, speed() - 2);
    if (beam_) beam_->set_motion(heading(), speed());
  }
  ++ab_timer;
  if (at_least(frame, open_mouth)) frame_speed = 0;
}

void obj_peablaster::fire() {
  mm_play(snd_laser);
  auto& beam = create<obj_laser>(position());
  beam.scale_x = beam.xscale = 0.75 * scale_x;
  beam.angle = angle;
  beam.creator = *this;
  beam_ = beam;
  create<obj_shaker>();
}

void obj_laser::on_create() {
  sprite = spr_laser;
  depth = beam_depth;
  alpha = 0;
  swept = true;
}

void obj_laser::on_step() {
  // At timer 0 the width is half of xscale, and near 13 it is one and a half times. Alpha is at
  // least 0.6 from timer 1 to 18, when the beam harms, and reaches 0 at 22.
  scale_x = xscale * (1 - std::cos(laser_timer / 4.0) / 2);
  alpha = 0.5 + std::sin(laser_timer / 6.0);
  ++laser_timer;
  if (at_most(alpha, 0)) destroy();
}

obj_peablaster& create_peablaster(double x, double y, double heading, int wait, double width,
                                  Entrance entrance) {
  const bool slides = entrance == Entrance::slide_in;
  // Starts 225 pixels behind (x, y), which the braking slide covers exactly.
  const Point from = Point{x, y} - polar(slides ? slide_distance : 0, heading);
  auto& blaster = launch<obj_peablaster>(from, heading, slides ? slide_speed : 0);
  blaster.angle = heading + 90;
  blaster.wait_time = wait;
  blaster.scale_x = width;
  if (slides) mm_play(snd_gb);
  return blaster;
}
