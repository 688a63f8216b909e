#pragma once

#include "core/game_state.h"

/// The player's turn. Each of its states is a value of whoseTurn, and the soul is its cursor.
class command_menu : public Kind<command_menu> {
 public:
  enum Alarm { open, flavour };

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
};
