#pragma once

#include "runtime/kind.h"

/// Black over everything. It needs no battle.
class black_objects : public Kind<black_objects> {
 public:
  enum Alarm {
    end_flash,
    fade,  // gone in 20 frames
  };

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_draw() override;
};

/// Blacks the screen out for some frames, during which the soul is invincible.
void black_time(int frames);
