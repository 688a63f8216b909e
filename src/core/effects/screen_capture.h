// Glitches: effects that draw the screen back over itself, distorted.
#pragma once

#include "runtime/kind.h"
#include "runtime/surface.h"

/// Captures the screen at the end of every step, leaving its own drawing out. A glitch derives from
/// it and says how the capture is drawn back. The capture is in screen pixels, so its corner
/// belongs at the view's. It starts at depth -5000: over fades, under the static.
class ScreenCapture : public Kind<ScreenCapture> {
 public:
  bool draw = true;

 protected:
  ScreenCapture() { depth = -5000; }
  virtual void draw_capture(const Surface& screen) = 0;

  void on_end_step() override;
  void on_draw() override;

  /// Whether the screen will draw what lies beneath this as the capture does, and may take it from
  /// there. It is only a saving: the screen still draws anything that comes out otherwise.
  bool shares_lower_layers = true;

 private:
  Surface surf;
  bool isRedraw = false;
};

/// Draws the capture up to a third of `range` pixels off its place, then adds a red, a green and a
/// blue copy, each up to `range` pixels off. Only its top `height` rows are drawn.
void draw_color_split(const Surface& screen, int range, double height = screen_height);

/// Draws the capture as thin columns, each a little off its place.
void draw_torn_columns(const Surface& screen);
/// How far one such column is torn from its place.
Point random_tear();

/// Tears the screen until its alarm rings.
class obj_shit_surf : public Kind<obj_shit_surf, ScreenCapture> {
 public:
  enum Alarm { end };

 private:
  void on_alarm(int) override { destroy(); }
  void draw_capture(const Surface& screen) override { draw_torn_columns(screen); }
};
