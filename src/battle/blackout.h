#pragma once

#include "core/box.h"
#include "runtime/kind.h"

/// Black over everything. It needs no battle.
class black_objects : public Kind<black_objects> {
 public:
  void end_in(int frames) { alarm[end_flash] = frames; }
  /// Gone in 20 frames.
  void fade_out() { alarm[fade] = 1; }

 private:
  enum Alarm { end_flash, fade };

  void on_create() override;
  void on_alarm(int which) override;
  void on_draw() override;
};

/// Blacks the screen out for some frames, during which the soul is invincible.
void black_time(int frames);

/// A cut: under a blackout of `frames`, the field is cleared and the box is somewhere else, there
/// at once or eased there over `box_frames`.
void cut_to(BoxEdges edges, int frames);
void cut_to(BoxEdges edges, int frames, int box_frames);
