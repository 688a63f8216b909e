#pragma once

#include "runtime/kind.h"

/// Fades a battle in from black.
class black_start_battle : public Kind<black_start_battle> {
  void on_create() override;
  void on_draw() override;
};

/// A spinning puff.
class obj_cloud : public Kind<obj_cloud> {
  void on_create() override;
  void on_step() override;
};

/// A short white burst.
class attack_white : public Kind<attack_white> {
  void on_create() override;
  void on_step() override;
};
