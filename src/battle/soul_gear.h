// The small things that the soul's colour modes bring with them.
#pragma once

#include "runtime/kind.h"

/// The yellow soul's shot. What it can hit asks `touching<obj_bullet>` and destroys it.
class obj_bullet : public Kind<obj_bullet> {
  void on_create() override;
  void on_step() override;
};

/// Draws the purple soul's rails.
class obj_purple_line : public Kind<obj_purple_line> {
  void on_create() override;
  void on_draw() override;
};

/// A swelling ghost of the soul, when its mode changes.
class soul_change_effect : public Kind<soul_change_effect> {
  void on_create() override;
  void on_step() override;
};

/// The orange soul's trail.
class soul_orange_effect : public Kind<soul_orange_effect> {
  void on_create() override;
  void on_step() override;
};
