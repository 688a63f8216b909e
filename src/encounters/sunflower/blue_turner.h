#pragma once

#include "runtime/kind.h"

/// The Sunflower strains until the screen shakes and her theme dies away; then the soul is blue.
class obj_blue_turner : public Kind<obj_blue_turner> {
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void finish();

  int move_cnt = 20;
};
