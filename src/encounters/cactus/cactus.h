// The Cactus in her two lives: as she takes the Sun Shroom's blow, and as she returns from it.
#pragma once

#include "battle/enemy_record.h"

/// Her record, which is her top half. It sits on the bottom half, its `main`.
class CactusTopHalf : public Kind<CactusTopHalf, enemy_record> {
 protected:
  void on_step() override;

  int timer = 0;  // frames of bobbing
};

class obj_cactus_battle_body_top_half
    : public Kind<obj_cactus_battle_body_top_half, CactusTopHalf> {
 public:
  enum Face { braced, weary, defiant, wincing };

 private:
  void on_create() override;
  void stir_dust() override;
};

class obj_undying_cactus_battle_body_top_half
    : public Kind<obj_undying_cactus_battle_body_top_half, CactusTopHalf> {
 public:
  enum Face { blazing, weary, at_peace };

  bool keep = false;  // she holds her dust together

  // Her two stances: blazing and bobbing, or weary and still.
  void rally();
  void falter();

 private:
  enum Act { check_act, provoke_act, pray_act };

  void on_create() override;
  void on_step() override;
  void on_act(int entry) override;
  void stir_dust() override;

  bool start = true;  // she is still forming
};

using Cactus = obj_cactus_battle_body_top_half;
using UndyingCactus = obj_undying_cactus_battle_body_top_half;

inline UndyingCactus& undying_cactus() { return the<UndyingCactus>(); }

// Each builds her whole body.
Cactus& place_cactus();
UndyingCactus& place_undying_cactus();
