// Fades and flashes: one colour over all that the view shows.
#pragma once

#include "runtime/color.h"
#include "runtime/kind.h"

/// Fills the view, however it is moved, zoomed or turned.
void cover_view(Color color, double alpha = 1);

struct Cover {
  Color color = colors::black;
  double alpha = 0;
  double fade = 0;  // added to the alpha in every step
  double depth = -1000;
};

/// Covers the view with its tint at its alpha. One that fades out removes itself at alpha 0; one
/// that fades in stays.
///
///     class dusk : public Kind<dusk, ScreenCover> {
///       void on_create() override { start({.fade = 0.05}); }
///     };
class ScreenCover : public Kind<ScreenCover> {
 public:
  double fade = 0;

 protected:
  void start(const Cover& cover);
  void on_step() override;
  void on_draw() override { cover_view(tint, alpha); }
};

/// Darkens the screen over 50 frames, and stays.
class black3 : public Kind<black3, ScreenCover> {
  void on_create() override;
};

/// A flash that is gone in 10 frames: white, unless its creator sets its tint.
class black5 : public Kind<black5, ScreenCover> {
  void on_create() override;
};

/// Darkens the screen over 100 frames, and stays.
class black6 : public Kind<black6, ScreenCover> {
  void on_create() override;
};
