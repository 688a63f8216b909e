#pragma once

#include <initializer_list>

#include "runtime/geometry.h"

/// Runs `draw` at each of the eight places around a point, which outlines what is drawn there.
void draw_around(Point place, double gap, auto draw) {
  for (const double down : {-gap, 0.0, gap}) {
    for (const double across : {-gap, 0.0, gap}) {
      if (across != 0 || down != 0) draw(place + Point{across, down});
    }
  }
}
