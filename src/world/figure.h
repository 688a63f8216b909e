// Whoever else stands or walks in a room.
#pragma once

#include "core/walker.h"

inline constexpr double walker_depth = 4;

/// Behind the walker while he is level with this y or lower on the screen; otherwise in front.
double depth_by_walker(double y);

/// The frame of a sprite that holds a walk for each facing, `ticks` frames into its life. A walk
/// frame lasts five; whoever is not moving shows the first.
int walk_frame(const Instance& who, Facing facing, int frames_per_facing, int ticks);

/// Keeps its depth by the walker's y. One who talks to Imp is `solid`: Imp cannot step onto the
/// ground under his mask, though he can always step off it.
class Figure : public Kind<Figure> {
 public:
  bool solid = false;

 protected:
  void on_step() override { depth = depth_by_walker(y); }
};

/// A figure whose sprite has two frames for each facing.
class WalkingFigure : public Kind<WalkingFigure, Figure> {
 public:
  Facing move_direction = Facing::down;

 protected:
  void on_step() override;

 private:
  int walk_ticks = 0;
};
