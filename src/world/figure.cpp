/*
 * Sorts figures before or behind the walker and picks their walking frames.
 */
#include "world/figure.h"

double depth_by_walker(double y) {
  const Walker* walker = first<Walker>();
  return walker && walker->y < y ? walker_depth - 1 : walker_depth + 1;
}

int walk_frame(const Instance& who, Facing facing, int frames_per_facing, int ticks) {
  const bool moving =
      who.position() != who.previous_position() || who.speed() != 0 || who.on_path();
  // With two frames per facing, ticks 0 to 4 give the first, 5 to 9 the second.
  return static_cast<int>(facing) * frames_per_facing +
         (moving ? ticks / 5 % frames_per_facing : 0);
}

void WalkingFigure::on_step() {
  frame = walk_frame(*this, move_direction, 2, walk_ticks++);
  Figure::on_step();
}
