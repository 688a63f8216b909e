#pragma once

#include "runtime/kind.h"

/// Shakes the view sideways for eight frames, and leaves its x at 0.
class obj_shaker : public Kind<obj_shaker> {
  enum Alarm { swing_left, swing_right };

  void on_create() override;
  void on_alarm(int which) override;

  int move_cnt = 10;
};
