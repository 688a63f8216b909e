// The harmless things that do the throwing in three of the souls' turns. Each turn's call for
// help takes the place of one throw.
#pragma once

#include "encounters/zompot/layers.h"
#include "runtime/kind.h"

class Thrower : public Kind<Thrower> {
 protected:
  Thrower() { depth = layers::thrower; }

  int attack_cnt = 0;  // throws so far
};

/// Slides in from x. `side` is 1 for the one on the right, and -1 on the left.
void create_football_helmet(double x, double side);
/// Rises from below the screen.
void create_newspaper();
/// Dashes from side to side. A y scale of -1 hangs it upside down.
void create_catapult(double x, double y, double scale_x, double scale_y, double heading);
