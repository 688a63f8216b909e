/*
 * Keeps an instance's two views of motion in step, and advances its animation, gravity and path
 * walk frame by frame.
 */
#include "runtime/instance.h"

#include "runtime/draw.h"
#include "runtime/tally.h"

void Instance::set_motion(double heading, double speed) {
  heading_ = wrap_degrees(heading);
  speed_ = speed;
  velocity_ = polar(speed_, heading_);
}

void Instance::set_velocity(Point velocity) {
  velocity_ = velocity;
  speed_ = distance({}, velocity);
  // At a standstill the old heading stays, so a later change of speed alone still has a direction.
  if (speed_ > 0) heading_ = heading_between({}, velocity);
}

void Instance::follow_path(std::span<const Point> points, double speed) {
  // There must be at least one point.
  move_to(points.front());
  path_ = points.subspan(1);
  path_speed_ = speed;
}

void Instance::draw_self() const {
  if (sprite) draw_sprite(sprite, x, y, look());
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before the handler runs, so a handler that destroys its own instance does not run
  // again.
  alive_ = false;
  ++detail::tally.destroyed;
  on_destroy();
}

void Instance::begin_frame() {
  previous_ = position();
  if (frame_speed != 0 && sprite) {
    const double frames = sprite.info().frames;
    frame += frame_speed;
    // With 4 frames, 4.5 wraps to 0.5 and -0.5 to 3.5; the tolerance lets a sum just short of 4
    // wrap as well.
    frame -= frames * std::floor((frame + tolerance) / frames);
  }
}

void Instance::move() {
  if (gravity != 0) set_velocity(velocity_ + polar(gravity, gravity_heading));
  move_to(position() + velocity_);

  // What is left of a stride carries on past a point: at speed 5 with the next point 3 away, 2 go
  // toward the one after.
  for (double stride = path_speed_; on_path(); path_ = path_.subspan(1)) {
    const double gap = distance(position(), path_.front());
    if (gap > stride) {
      move_to(position() + polar(stride, heading_between(position(), path_.front())));
      break;
    }
    move_to(path_.front());
    stride -= gap;
  }
}
