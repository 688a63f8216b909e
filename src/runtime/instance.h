#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/sprite.h"

class Instance;

/// What the runtime knows of an object kind; see Kind.
struct KindInfo {
  std::string_view name;
  const KindInfo* parent;
  std::unique_ptr<Instance> (*make)();  // null for an abstract kind
  std::size_t index;

  /// Whether this is `other` or descends from it.
  bool is(const KindInfo& other) const;
};

/// Instances are numbered in creation order, from 1.
using InstanceId = std::uint64_t;

/// An alarm. Set to n, it fires n frames later; set below 1, it is off.
class Countdown {
 public:
  Countdown& operator=(double frames) {
    left_ = at_least(frames, 1) ? static_cast<int>(frames + tolerance) : off;
    return *this;
  }
  bool pending() const { return left_ > 0; }
  int frames_left() const { return std::max(left_, 0); }

 private:
  friend class Engine;
  static constexpr int off = -1;
  int left_ = off;  // 0 while it waits its turn to fire in this frame
};

/// One thing in a room. Object kinds derive from it through Kind.
class Instance {
 public:
  virtual ~Instance() = default;
  virtual const KindInfo& kind() const = 0;
  InstanceId id() const { return id_; }

  double x = 0;
  double y = 0;
  double depth = 0;         // lower is nearer the player
  bool visible = true;      // an invisible instance skips its draw handlers, and still collides
  bool persistent = false;  // goes along to every room

  Sprite sprite;
  Sprite mask;  // collides in place of the sprite, when set
  double frame = 0;
  double frame_speed = 0;  // added to the frame at the start of every frame; the frame wraps
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;  // of the drawing and the mask, not of the motion
  Color tint = colors::white;
  double alpha = 1;

  double gravity = 0;
  double gravity_heading = 270;

  std::array<Countdown, 12> alarm;

  Point position() const { return {x, y}; }
  void move_to(Point place) { x = place.x, y = place.y; }
  /// Where it stood when this frame began.
  Point previous_position() const { return previous_; }
  void set_scale(double scale) { scale_x = scale_y = scale; }
  Look look() const { return {frame, scale_x, scale_y, angle, tint, alpha}; }

  // Speed with heading and the two axis speeds are two views of one motion. A negative speed
  // moves backward and keeps its heading.
  double speed() const { return speed_; }
  double heading() const { return heading_; }
  double hspeed() const { return velocity_.x; }
  double vspeed() const { return velocity_.y; }
  void set_motion(double heading, double speed);
  void set_speed(double speed) { set_motion(heading_, speed); }
  void add_speed(double change) { set_speed(speed_ + change); }
  void set_heading(double heading) { set_motion(heading, speed_); }
  void set_velocity(Point velocity);
  void set_hspeed(double hspeed) { set_velocity({hspeed, velocity_.y}); }
  void set_vspeed(double vspeed) { set_velocity({velocity_.x, vspeed}); }

  /// Jumps to the first point and walks on through the others, stopping at the last. The points
  /// must outlive the walk.
  void follow_path(std::span<const Point> points, double speed);
  bool on_path() const { return !path_.empty(); }

  /// The upright box around its mask; empty without one.
  Rect bounds() const;
  bool touches(const Instance& other) const { return touches_from(position(), other); }
  /// Whether it would touch `other` if it stood at `place`.
  bool touches_from(Point place, const Instance& other) const;
  bool covers(Point point) const;

  void draw_self() const;

  /// Runs its destroy handler, once. Its fields stay readable until the frame ends.
  void destroy();
  /// Takes `step` off its alpha, and destroys it once none is left.
  void fade_by(double step) {
    alpha -= step;
    if (at_most(alpha, 0)) destroy();
  }
  /// False once it is destroyed, has changed kind or was left behind in another room.
  bool alive() const { return alive_; }

 protected:
  Instance() = default;
  Instance(const Instance&) = default;
  Instance& operator=(const Instance&) = default;

  /// Runs once it stands at its place and can be found, before its creator goes on.
  virtual void on_create() {}

  // A frame's events, in the order of their phases. Motion comes between step and collide. An
  // instance created during a phase joins in from the next phase.
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*which*/) {}
  virtual void on_key_press(Key) {}
  virtual void on_key_release(Key) {}
  virtual void on_step() {}
  /// The place to ask what it is `touching`.
  virtual void on_collide() {}
  virtual void on_end_step() {}
  /// Runs every frame, even when no picture is made, and again in each screen capture.
  virtual void on_draw() { draw_self(); }
  /// Draws over everything, in screen coordinates.
  virtual void on_draw_overlay() {}

  /// Not run when its room is left.
  virtual void on_destroy() {}

 private:
  friend class Engine;
  friend class World;

  virtual std::unique_ptr<Instance> clone() const = 0;
  void begin_frame();
  void move();

  InstanceId id_ = 0;
  bool alive_ = true;
  Point previous_;
  double speed_ = 0;
  double heading_ = 0;
  Point velocity_;
  std::span<const Point> path_;  // the points still ahead
  double path_speed_ = 0;
};
