#pragma once

#include "runtime/kind.h"

/// Static over the screen, centred on its place. The soul is invincible until it is removed.
class obj_noise : public Kind<obj_noise> {
 public:
  enum Alarm { end };

 private:
  void on_create() override;
  void on_alarm(int) override { destroy(); }
  void on_destroy() override;
};

void create_noise(int frames);
