#pragma once

#include "runtime/particles.h"

/// Turns the screen into its negative while Fume blows the MERCY button apart. The white that
/// follows never lifts.
class obj_mercy_destroyer : public Kind<obj_mercy_destroyer> {
  enum Alarm { blow, burst, shrink };

  void on_create() override;
  void on_alarm(int which) override;
  void on_draw() override;

  void fume_shoot();
  void destroy_mercy();
  void shrink_disc();
  /// From 1, as the burst's disc appears, to just under 0.
  double swell() const { return std::cos(timer / 4.0); }

  Ref<ParticleSystem> puff;
  bool bursting = false;
  int timer = 0;  // frames of the burst
};
