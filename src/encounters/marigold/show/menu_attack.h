#pragma once

#include "runtime/kind.h"

/// Even the menu is part of her act: stars rain on the buttons and cross the lists.
class obj_menu_attack : public Kind<obj_menu_attack> {
  void on_create() override { alarm[0] = 1; }
  void on_alarm(int which) override;

  int cnt = 0;  // volleys so far
};
