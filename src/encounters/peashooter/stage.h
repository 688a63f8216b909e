// What stands around the Peashooter's battle: its music, its fire and its harsher damage.
#pragma once

#include "core/effects/screen_cover.h"
#include "runtime/kind.h"

/// Keeps the first track going through the first phase, whatever stops it, and silent after.
class peashooter_ge_battle_p1_player : public Kind<peashooter_ge_battle_p1_player> {
  void on_create() override;
  void on_step() override;
};

/// Keeps the second track going, over a screen that is black below the box. The battle itself
/// plays that track only once.
class peashooter_ge_battle_p2_player : public Kind<peashooter_ge_battle_p2_player> {
  void on_create() override;
  void on_step() override;
};

/// A short way into the second phase, without the memories: the screen clears, and he attacks a
/// player who has been healed.
class black2_objects : public Kind<black2_objects, ScreenCover> {
  void on_create() override;
  void on_destroy() override;
};

/// The second phase's firelight, breathing along the bottom of the screen.
class obj_background : public Kind<obj_background> {
  void on_create() override;
  void on_step() override;

  int timer = 0;
};

/// Briars on the HP bar. While they show, a hit costs its bare power, and gives no blinking.
class obj_frame_damage : public Kind<obj_frame_damage> {
  void on_create() override;
  void on_step() override;
};

inline obj_frame_damage& damage_marker() { return the<obj_frame_damage>(); }

/// A white veil, as thick as its `light`.
class black11 : public Kind<black11> {
 public:
  double light = 0;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
