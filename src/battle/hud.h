// The line under the box.
#pragma once

#include "runtime/kind.h"

/// Name and LV. C switches its test mode, which keeps HP full and shows the turn.
class data : public Kind<data> {
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;

  bool debug = false;
};

/// The label "HP".
class hp_text : public Kind<hp_text> {
  void on_create() override;
  void on_step() override;
};

/// The HP numbers.
class hp_data : public Kind<hp_data> {
  void on_create() override;
  void on_draw() override;
};

/// The trough of the HP bar, a pixel to each HP.
class hp_max_image_objects : public Kind<hp_max_image_objects> {
 protected:
  void on_draw() override;

 private:
  void on_create() override;
};

/// The whole bar: the trough, and the HP that are left in it.
class hp_image_objects : public Kind<hp_image_objects, hp_max_image_objects> {
  void on_draw() override;
};

/// The same pair, but always 100 pixels long, for a battle without the line.
class hp_max_image2_objects : public Kind<hp_max_image2_objects> {
  void on_create() override;
};

class hp_image2_objects : public Kind<hp_image2_objects, hp_max_image2_objects> {
  void on_draw() override;
};

void place_hud();
/// Undoes the hiding of any part of it.
void show_hud();
