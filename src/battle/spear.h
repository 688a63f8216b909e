#pragma once

#include "runtime/kind.h"

/// The green soul's spear. It destroys every blockable Bullet that it touches.
class obj_spear : public Kind<obj_spear> {
 public:
  /// 0 is up, 90 left, 180 down and 270 right. A turn under way is finished at once.
  void face(double facing);

 private:
  enum Alarm { end_flash, swing };
  enum Frame { plain, flashing };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_collide() override;

  double target_ = 0;  // 360 or -90 while the short way leads across 0
};
