// What the final battle does to the whole screen.
#pragma once

#include "core/effects.h"

Color random_color();

/// Pulses red while the machine comes down.
class red_mask : public Kind<red_mask> {
 public:
  bool warning = false;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override { cover_view(colors::red, alpha); }

  double timer = 0;
};

/// Flashes with the pine while a soul comes out.
class obj_warning_mask : public Kind<obj_warning_mask> {
  void on_create() override;
  void on_draw() override;
};

/// Splits the picture into red, green and blue.
class obj_OMG_laugh_surf : public Kind<obj_OMG_laugh_surf, ScreenCapture> {
  void draw_capture(const Surface& screen) override { draw_color_split(screen, 15); }
};

/// A glitch that the battle goes on through. It is drawn behind the face and the bullets, and is
/// dimmed inside the box. It rests while a newer one covers it.
class LastingGlitch : public Kind<LastingGlitch, ScreenCapture> {
 protected:
  LastingGlitch();
  virtual void distort(const Surface& screen) = 0;

 private:
  bool covered() const;
  void on_end_step() override;
  void draw_capture(const Surface& screen) final;
};

/// Tears the picture into columns, from turn 9 to the end of the battle.
class obj_omg_surf : public Kind<obj_omg_surf, LastingGlitch> {
  void distort(const Surface& screen) override { draw_torn_columns(screen); }
};

/// Shreds the picture into coloured splinters.
class obj_omg_surf_p2 : public Kind<obj_omg_surf_p2, LastingGlitch> {
  void on_step() override;
  void distort(const Surface& screen) override;

  double state = 0;  // how far a splinter strays, in pixels
};

/// Sways the view until the last track is over.
class obj_omg_view_rotater : public Kind<obj_omg_view_rotater> {
  void on_step() override;

  double timer = 0;  // radians
};

/// A dark plate for words that would be lost against the machine.
void shade_words(Rect words, double alpha = 1);

/// Shades whatever is being typed, and the HUD while it lies outside the box.
class text_shade : public Kind<text_shade> {
  void on_step() override;
  void on_draw() override;
};
