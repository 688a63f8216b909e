// The yellow soul's game: shoot every ball off the stage before the clock runs out.
#pragma once

#include "encounters/marigold/bullets/juggled.h"

/// Bounces about the screen. Shots turn it blue, orange and yellow, and a yellow ball falls out.
class obj_m_basketball : public Kind<obj_m_basketball, Juggled> {
 public:
  int shots_left() const { return shots_left_; }

 private:
  void on_create() override;
  void on_step() override;
  void on_collide() override;
  void bounce();
  void take_shot();

  int shots_left_ = 3;
};

/// Counts thirty seconds down, gives its verdict and ends the turn.
class obj_m_timer : public Kind<obj_m_timer> {
  enum Alarm { tick, finish };

  void on_create() override;
  void on_alarm(int which) override;
  void on_draw() override;
  void judge();

  int timer = 30;
  Color color = colors::white;
};
