// The Sunflower herself: her record and her body.
#pragma once

#include "battle/enemy_record.h"

// Holds the face numbers and the flag that go with the Sunflower's record. A face is stored
// straight in `frame`: the battle writes `struck`, which is 6, so inserting a name before it
// shifts the pictures.
class obj_sunflower_battle_head : public Kind<obj_sunflower_battle_head, enemy_record> {
 public:
  enum Face {
    proud,
    stern,
    flustered,
    shouting,
    straining,
    blushing,
    struck,
    pained,
    looking_away,
    gentle,
    peeved,
  };

  int timer = 0;  // frames of swaying

 private:
  enum Act { check_act, flirt_act };

  void on_create() override;
  void on_step() override;
  void on_act(int entry) override;
  void flirt();

  bool flirted = false;
};

// The head must already exist, so place_sunflower() comes first.
inline obj_sunflower_battle_head& sunflower() { return the<obj_sunflower_battle_head>(); }

obj_sunflower_battle_head& place_sunflower();
