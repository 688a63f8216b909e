// The theatre, and what may be flown in front of it.
#pragma once

#include "core/effects.h"

class marigold_stage : public Kind<marigold_stage> {
 public:
  enum Frame { empty_house, dimmed };

  /// Lifts the mask around the box, which from now on roams in front of the theatre.
  void open_up();

 private:
  void on_create() override;
  void on_draw() override;
};

/// A band of the show's colour that sweeps across the stage; mirrored, it sweeps to the left.
class obj_marigold_bg : public Kind<obj_marigold_bg> {
  void on_create() override;
  void on_step() override;
};

/// Shrinks the screen into a wall of copies, turns the view upside down and grows it back.
class obj_dt3_view : public Kind<obj_dt3_view, ScreenCapture> {
  void draw_capture(const Surface& screen) override;
  void draw_tiles(const Surface& screen) const;

  double scale = 1;
  double scale_add = 0;
  bool less = true;  // still shrinking
};

/// The blackout that closes her last attack. When it lifts she is back for her curtain call.
class black7 : public Kind<black7, ScreenCover> {
  void on_create() override;
  void on_alarm(int which) override;
};
