#pragma once

#include "attacks/enemy_attack.h"
#include "attacks/suns.h"

/// The Sunflower's eight turns.
class sunflower_attack : public Kind<sunflower_attack, enemy_attack> {
  /// The main sequence plays on alarm 1.
  enum Slot { box_slot = 2, left_slot, right_slot };

  void start_turn() override;

  void rolling_sun();
  void both_sides();
  void rise_and_set();
  void garden_tour();
  void high_noon();
  void gaps_and_rain();
  void sunbeams();
  void last_light();

  // Streams.
  void move_path();
  void lift_box();
  void left_spinner();
  void right_spinner();

  Ref<Sun> left_sun;
  Ref<Sun> right_sun;
  double column_x = 0;  // of the warning that was given last
  Ref<Sun> change_sun;  // the one that breaks ranks
};
