// The instances that run in every room, from the first frame to the last.
#pragma once

#include "runtime/kind.h"

/// Quitting, fullscreen, and the debug keys that act on the game as a whole.
class check_keyboard : public Kind<check_keyboard> {
  void on_create() override { persistent = true; }
  void on_key_press(Key key) override;
  void on_key_release(Key key) override;
  void on_step() override;
  void on_draw_overlay() override;
};

class debug_text : public Kind<debug_text> {
  void on_create() override { persistent = true; }
  void on_draw_overlay() override;
};

/// The touch overlay: turns touches into Z, X, C and the arrows.
class mobilekey_control : public Kind<mobilekey_control> {
  void on_create() override { persistent = true; }
  void on_step() override;
  void on_draw_overlay() override;
};

/// Sends the game to the error screen at the runtime's first error.
class obj_error_catcher : public Kind<obj_error_catcher> {
  void on_create() override { persistent = true; }
  void on_step() override;
};

void build_error_room();
