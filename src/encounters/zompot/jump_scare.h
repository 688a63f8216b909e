#pragma once

#include "core/death.h"

/// Whoever dies to Zompot sees no game-over screen: it leaps at them, and the game quits.
class zompot_nightmare : public Kind<zompot_nightmare, DeathEnding> {
  void on_create() override;
  void take_over(soul_break_objects& heart) override;
  void on_alarm(int which) override;
};
