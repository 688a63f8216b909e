// The soul: the heart that the player steers, and its colour modes.
#pragma once

#include <optional>
#include <vector>

#include "battle/hit.h"

/// A side of the box, and the arrow that points at it.
enum class Side { left, right, up, down };

class obj_soul : public Kind<obj_soul, Heart> {
 public:
  enum Frame { red, orange, yellow, green, aqua, blue, purple };
  static constexpr int full_jump = 15;  // frames
  static constexpr int hover_over = 9;  // the waitTime from which a fall has no hover left

  bool speedup = false;  // doubles the free step

  // Orange.
  std::optional<Side> moveDirection;

  // Blue.
  bool isFalling = false;
  int waitTime = 0;  // frames into the hover and fall; the fall gathers speed from 12 on

  // Purple.
  int cur_purple_line = 0;
  int moving = 0;  // the hop under way: -1 up, 1 down

 private:
  void on_create() override;
  void on_step() override;
  void on_collide() override;

  void burn();
  void wear_mode();
  void steer();
  void stop_slam();

  double& coordinate(Side side);
  double room_toward(Side side);
  void move_toward(Side side, double step);
  void walk(Side side, double step);
  void walk_if_held(std::initializer_list<Side> sides);

  void drift();
  void walk_backward();
  void jump_and_fall(Side floor);
  void fall(Side floor);
  void stand(int wait_time);
  void guard();
  void ride_rails();
  void shoot();

  int jumps = full_jump;  // counts down through a jump and up through a fall
  int bullet_time = 5;
};

inline obj_soul& soul() { return the<obj_soul>(); }
inline double toward_soul(Point from) { return heading_between(from, soul().position()); }

void turn_soul_red();
void turn_soul_orange();     // never stops
void turn_soul_aqua();       // the arrows are reversed
void turn_soul_green();      // pinned behind a spear
void turn_soul_yellow_up();  // shoots
void turn_soul_purple();     // on one rail, where it stands

/// Lays the purple soul's rails, from the top down, and puts it on one of them.
void set_purple_line(int current, std::vector<double> heights);

// Blue: it falls toward a side, and jumps.
void turn_soul_blue_down();
void turn_soul_blue_up();
void turn_soul_blue_left();
void turn_soul_blue_right();

// Blue, and slammed against that side.
void fall_down();
void fall_up();
void fall_left();
void fall_right();

inline constexpr double slam_speed = 15;
