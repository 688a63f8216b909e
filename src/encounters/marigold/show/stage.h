// The theatre, and what may be flown in front of it.
#pragma once

#include "core/effects.h"

/// From the back to the front, once the show is on. The box's fill lies between the wash and the
/// show, so that a soul of the wash's own colour still stands out; bullets lie in front of all.
namespace stage_depths {
inline constexpr double theatre = 4;
inline constexpr double wash = 3;
inline constexpr double show = 0.4;
inline constexpr double buttons = 0.1;
}  // namespace stage_depths

class marigold_stage : public Kind<marigold_stage> {
 public:
  enum Frame { empty_house, dimmed };

  /// Makes way for the show: the box and the bullets may now go anywhere, and nothing hides them.
  void open_up();

 private:
  void on_create() override;
  void on_end_step() override;
};

/// A band of the show's colour that sweeps across the stage; mirrored, it sweeps to the left.
class obj_marigold_bg : public Kind<obj_marigold_bg> {
  void on_create() override;
  void on_step() override;
};

/// Two bands that cross the stage from either wing as the curtain goes up.
void place_backdrop_bands();

/// Shrinks the screen into a wall of copies, turns the view upside down and grows it back.
class obj_dt3_view : public Kind<obj_dt3_view, ScreenCapture> {
  void on_create() override;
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
