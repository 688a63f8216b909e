#pragma once

#include "core/effects/screen_capture.h"

/// Wraps the screen round the four walls of a tunnel, and drives down it.
class obj_3d_view : public Kind<obj_3d_view, ScreenCapture> {
  void draw_capture(const Surface& screen) override;

  int add = 0;  // rows scrolled
};
