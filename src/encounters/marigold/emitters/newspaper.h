#pragma once

#include "battle/bullet.h"

/// A capital that drifts to the right on a wave.
class obj_m_letter : public Kind<obj_m_letter, Bullet> {
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  char letter = 'A';
  double y_origin = 0;
  double move_timer = 0;  // radians
  double move_timer_add = 0;
  double move_width = 0;
};

/// Slides in from the left, has its letters torn out one by one, and slides away.
class obj_m_newspaper : public Kind<obj_m_newspaper> {
  enum State { arriving, tearing, leaving };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  State state = arriving;
  int letters_left = 39;
};
