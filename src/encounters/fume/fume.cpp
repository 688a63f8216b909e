/*
 * Sets up Fume's record and runs the theft of the MERCY button. The glide alarm sends him to the
 * right and starts the lift alarm, which then repeats until the button is level with his mouth.
 */
#include "encounters/fume/fume.h"

#include "art/fume.h"
#include "audio/fume.h"
#include "battle/body.h"
#include "battle/buttons.h"
#include "core/core.h"
#include "core/typewriter.h"

void obj_fume_battle::on_create() {
  sprite = spr_fume_battle;
  frame = grim;
  depth = -1;  // in front of his haze
  name = tr("Fume", "烟菇");
  hp = hp_max = 900;
  atk = 8;
  def = 35;
  xp = 50;
  act_action = {tr("Check", "查看"), tr("Talk", "交谈")};
  info = tr("Fume - 80 ATK 80 DEF", "烟菇 - 攻击80 防御80");
  snd = snd_fume_say;
  attacky_add = -25;
  main = *this;
}

void obj_fume_battle::on_step() {
  y = anchor_height() + 10;
  // Falls from 32 to 0 in 16 steps. The test for above 0 keeps him from sliding back.
  if (hspeed() > 0) set_hspeed(hspeed() - 2);
}

void obj_fume_battle::on_alarm(int which) {
  enemy_record::on_alarm(which);
  if (which == lift) lift_mercy_button();
  if (which == glide) {
    set_hspeed(32);
    own_alarm(lift) = 1;
  }
}

void obj_fume_battle::on_act(int entry) {
  if (entry == check_act) check();
  if (entry == talk_act) {  // he has nothing to say
    destroy_all<menu_text_static>();
    gs().whoseTurn = WhoseTurn::dialog_nk;
  }
}

// Closes a quarter of the gap each frame: 100, 75, 56 and so on. Within half a pixel it snaps into
// place and the alarm stops. The mouth is read afresh each time, so the button follows if his
// height changes.
void obj_fume_battle::lift_mercy_button() {
  auto& button = the<mercy_button>();
  const double gap = button.y - mouth().y;
  if (gap > 0.5) {
    button.y -= gap / 4;
    own_alarm(lift) = 1;
  } else {
    button.y = mouth().y;
  }
}
