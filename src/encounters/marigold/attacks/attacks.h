#pragma once

#include "attacks/enemy_attack.h"

/// Marigold's ten turns. Each is followed here by the streams that run beside it.
class marigold_attack : public Kind<marigold_attack, enemy_attack> {
  /// Of the alarms due in one frame the lower runs first, so a turn whose stream must run before
  /// it in a frame plays on `late_slot` and leaves `early_slot` to the stream.
  enum Slot { early_slot = 1, late_slot, stage_slot, side_slot };

  void start_turn() override;

  // opening.cpp
  void overture();
  void coin_rain();
  void star_parade();
  void swing_and_tumble();
  void saw_in_half();

  // six_souls.cpp
  void cyan_canes();
  void cold_shower();
  void drift_box();
  void canes_and_blasters();
  void orange_footballs();
  void wheel_box();
  void blue_coin_walls();
  void pogos();
  void purple_review();
  void blasters_round_soul();
  void green_clowns();
  void orbit_box();
  void yellow_basketballs();

  // finale.cpp
  void finale();
  void fireworks();
  void spin_stage();

  double rotate_tmp = 0;  // of the finale's view, in degrees a frame
};
