// The four command buttons under the box.
#pragma once

#include "runtime/kind.h"

/// The values of game_state's `option`.
enum class Command { fight, act, item, mercy };
inline constexpr int command_count = 4;

/// Where a button stands under the usual box, and where the soul sits on it.
Point command_place(Command command);

class CommandButton : public Kind<CommandButton> {
 public:
  bool follows_box = true;

 protected:
  void stand_for(Command command, Sprite english, Sprite chinese);
  void on_step() override;
  void on_collide() override;
  void on_end_step() override;

 private:
  bool chosen() const;

  Command command_ = Command::fight;
  bool lit_ = false;
};

class fight_button : public Kind<fight_button, CommandButton> {
  void on_create() override;
};

class act_button : public Kind<act_button, CommandButton> {
  void on_create() override;
};

/// Greyed while the inventory is empty.
class item_button : public Kind<item_button, CommandButton> {
  void on_create() override;
  void on_end_step() override;
};

class mercy_button : public Kind<mercy_button, CommandButton> {
  void on_create() override;
};

void place_command_buttons();
