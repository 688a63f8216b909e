// Plantern, the old lamplighter who guides a new game from the garden into the town.
#pragma once

#include "encounters/flower_pot/faces.h"
#include "world/figure.h"
#include "world/sentence_script.h"

class obj_plantern_overworld : public Kind<obj_plantern_overworld, WalkingFigure> {
 public:
  static constexpr double pace = 5;

  /// He keeps going.
  void set_off(Facing facing, Point direction);

 protected:
  void on_create() override;
};

/// His voice and portrait. Each of his talks is a child that brings its own lines.
class obj_plantern_dialog : public Kind<obj_plantern_dialog, Talker> {
 protected:
  void on_create() override;
  void on_draw() override;

  void advance_plot();
};
