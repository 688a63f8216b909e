/*
 * Fills in the Sun Shroom's battle record, holds him at his height and answers his two ACT
 * entries. run_away() starts a fade that keeps itself going through a one-frame alarm. Only y is
 * pinned on each step, so an encounter may shift him sideways.
 */
#include "encounters/cactus/sun_shroom.h"

#include "art/cactus.h"
#include "audio/battle.h"
#include "audio/core.h"
#include "battle/battle.h"

void obj_sun_shroom_battle::on_create() {
  sprite = spr_sun_shroom_battle;
  frame = brave;
  name = tr("Sun Shroom", "暖阳菇");
  hp = hp_max = 200;
  def = 2;
  mercy = true;
  act_action = {tr("Check", "查看"), tr("Intimidate", "恐吓")};
  info = tr("Sun Shroom - 0 ATK 2 DEF||\r\nHow remarkably brave!|\r\nHowever, |he's just EXP.",
            "暖阳菇 - 攻击0 防御2||\r\n真是勇气可嘉！|\r\n可惜，|他不过是点 EXP。");
  snd = snd_other_say;
  main = *this;
}

void obj_sun_shroom_battle::run_away() {
  frame = running;
  own_alarm(fade) = 1;
  mm_play(snd_flee);
}

void obj_sun_shroom_battle::on_alarm(int which) {
  if (which != fade) return enemy_record::on_alarm(which);
  alpha = approach(alpha, 0, 0.05);
  // The alarm is set again until alpha reaches 0: 1, 0.95, 0.9 and so on, 20 firings in all.
  if (alpha > 0) own_alarm(fade) = 1;
}

void obj_sun_shroom_battle::on_step() { y = anchor_height() - 24; }

void obj_sun_shroom_battle::on_act(int entry) {
  if (entry == check_act) check();
  if (entry == intimidate_act) {
    act_reply(tr("You tell him he will die soon.||\r\nHe was afraid.||\r\nBut soon he calmed down.",
                 "你告诉他，他死到临头了。||\r\n他很害怕。||\r\n但很快又镇定了下来。"));
  }
}
