#pragma once

#include "battle/enemy_record.h"

/// Plantern as he stands in a battle. He only speaks.
class obj_plantern_battle_bracket : public Kind<obj_plantern_battle_bracket, Speaker> {
 public:
  /// He glides 410 pixels to the left, starting in the next frame.
  void slide_in() { alarm[slide] = 1; }

 private:
  enum Alarm { slide = 11 };

  void on_create() override;
  void on_alarm(int) override { set_hspeed(-20.5); }
  void on_step() override;
};

/// Stands him at this x, with his lamp lit.
obj_plantern_battle_bracket& place_plantern(double x);
