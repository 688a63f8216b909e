#pragma once

#include "runtime/kind.h"

/// Shakes the view sideways for eight frames, and leaves its x at 0.
class obj_shaker : public Kind<obj_shaker> {
  enum Alarm { swing_left, swing_right };

  void on_create() override;
  void on_alarm(int which) override;

  int move_cnt = 10;
};

/// The jerks of something that was struck: from side to side, ever shorter, and in sum nothing.
class Shudder {
 public:
  static constexpr int period = 2;  // frames from one jerk to the next

  void start(double& x);
  void jerk(double& x);
  bool over() const { return move_cnt == 0; }

 private:
  double move_cnt = 0;  // the next jerk, with its direction
};
