/*
 * Places the command buttons and lights the one the soul is on. A step puts out a button that is
 * not the chosen one, contact with the visible soul lights it, and the end step turns the light
 * into a frame. The light therefore outlasts the contact while the player is in that command's
 * list.
 */
#include "battle/buttons.h"

#include "art/battle.h"
#include "battle/soul.h"
#include "core/core.h"
#include "core/items.h"

// The four x positions are 43, 197, 351 and 505.
Point command_place(Command command) { return {43.0 + 154 * static_cast<int>(command), 450}; }

void CommandButton::stand_for(Command command, Sprite english, Sprite chinese) {
  command_ = command;
  sprite = by_language(english, chinese);
  depth = depths::buttons;
  move_to(command_place(command));
}

// On the top level the cursor decides; inside a list the answer is fixed by the list that is open.
bool CommandButton::chosen() const {
  switch (gs().whoseTurn) {
    case WhoseTurn::me: return gs().option == static_cast<int>(command_);
    case WhoseTurn::name_fight: return command_ == Command::fight;
    case WhoseTurn::name_act:
    case WhoseTurn::act: return command_ == Command::act;
    case WhoseTurn::item: return command_ == Command::item;
    case WhoseTurn::mercy: return command_ == Command::mercy;
    default: return false;
  }
}

void CommandButton::on_step() {
  if (follows_box) y = hud_ceiling() + 60;
  if (!chosen()) lit_ = false;
}

void CommandButton::on_collide() {
  if (soul().visible && touches(soul())) lit_ = true;
}

void CommandButton::on_end_step() { frame = lit_; }

void fight_button::on_create() { stand_for(Command::fight, spr_fight_button, spr_fight_button_zh); }
void act_button::on_create() { stand_for(Command::act, spr_act_button, spr_act_button_zh); }
void item_button::on_create() { stand_for(Command::item, spr_item_button, spr_item_button_zh); }
void mercy_button::on_create() { stand_for(Command::mercy, spr_mercy_button, spr_mercy_button_zh); }

void item_button::on_end_step() {
  CommandButton::on_end_step();
  // Turns frames 0 and 1 into 2 and 3. The base handler has just set the frame afresh, so the 2
  // does not pile up from frame to frame.
  if (items_carried() == 0) frame += 2;
}

void place_command_buttons() {
  create<fight_button>();
  create<act_button>();
  create<item_button>();
  create<mercy_button>();
}
