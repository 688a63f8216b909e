#pragma once

#include "runtime/surface.h"

/// A ghostly close-up of the soul's surroundings, laid over the whole view.
class Magnifier {
 public:
  /// Draws the room once more, so every draw handler runs a second time in this frame.
  void capture();
  /// Zooms in, the first time that it is shown.
  void draw();

 private:
  static constexpr int full_zoom = 4;

  Surface surface{screen_width / full_zoom, screen_height / full_zoom};
  bool isRedraw = false;
  double surface_scale = 0;
};
