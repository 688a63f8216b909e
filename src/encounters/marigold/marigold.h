// Marigold herself: her record and her body.
#pragma once

#include "battle/enemy_record.h"

class obj_marigold_battle_head : public Kind<obj_marigold_battle_head, enemy_record> {
 public:
  enum Face { poised, winking, lonely, laughing };

  /// Tints her whole body. Black leaves a silhouette.
  void light(Color color);
  /// Out of the dark: in her own colours, her stage voice, and on the move.
  void reveal();

  void vanish() { own_alarm(fade_out) = 1; }
  /// Fades back in, as strong as she was before any Hope.
  void reappear();
  /// Grows wider, without end.
  void swell() { own_alarm(grow) = 1; }

 private:
  enum Act { check_act, hope_act, dream_act };
  enum Alarm { grow = 9, fade_out, fade_in };
  static constexpr double atk_origin = 13;

  void on_create() override;
  void on_step() override;
  void on_alarm(int which) override;
  void on_act(int entry) override;
  void hope();
  void dream();
};

/// Her cape. It leads, and the rest of her follows.
class obj_marigold_battle_leaves : public Kind<obj_marigold_battle_leaves> {
 public:
  bool shake = true;  // the colour show may sweep her across the stage

 private:
  void on_create() override;
  void on_step() override;

  int timer = 0;  // frames of moving
};

inline obj_marigold_battle_head& marigold() { return the<obj_marigold_battle_head>(); }

/// She starts as a still silhouette.
obj_marigold_battle_head& place_marigold();
