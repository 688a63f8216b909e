#pragma once

#include <array>

#include "encounters/peashooter/imitate/imitation.h"

/// Spins and pays out until it vanishes. It never loses, and every prize hurts.
class obj_i_slot_machine : public Kind<obj_i_slot_machine, Imitation<>> {
  enum Symbol { coin, candy, rainbow };
  enum Frame { at_rest, lever_pulled };
  enum Alarm { spin, pay };
  static constexpr int spin_frames = 10;

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_vanish() override;
  int pick_band() const override { return random_band(11, 0, 3); }
  void draw_copy() const override;

  void whirl();
  void come_to_rest();
  void pay_out() const;

  std::array<Symbol, 3> reels{coin, candy, rainbow};
  int change_cnt = spin_frames;
};
