/*
 * Puts the Sunflower together from leaves, stem and head and moves them in a chain: the stem hangs
 * on the leaves, and the head takes its x from the leaves and its y from the stem. The sway of
 * stem and head comes from the head's timer, which advances only while action is set. Flirting
 * hands control to the dialogue.
 */
#include "encounters/sunflower/sunflower.h"

#include "art/sunflower.h"
#include "audio/battle.h"
#include "battle/battle.h"

namespace {

class obj_sunflower_battle_leaves : public Kind<obj_sunflower_battle_leaves, BodyAnchor> {
  void on_create() override {
    sprite = spr_sunflower_battle_leaves;
    depth -= 0.01;  // over the foot of the stem
  }
};

class obj_sunflower_battle_stem : public Kind<obj_sunflower_battle_stem, BodyPart> {
  void on_create() override { sprite = spr_sunflower_battle_stem; }

  void on_step() override {
    move_to(the<obj_sunflower_battle_leaves>().position() + Point{2 * sway(), 6});
  }

  // The bend of 4 matches the head's sideways swing, and both run on timer / 5, so the stem leans
  // along with the head.
  void draw_whole() const override { draw_bent(*this, 4 * sway()); }

  double sway() const { return swaying() ? std::sin(sunflower().timer / 5.0) : 0; }
};

}  // namespace

void obj_sunflower_battle_head::on_create() {
  sprite = spr_sunflower_battle_head;
  name = tr("Sunflower", "向日葵");
  hp = hp_max = 900;
  atk = 8;
  def = 35;
  xp = 50;
  act_action = {tr("Check", "查看"), tr("Flirt", "调情")};
  snd = snd_sunflower_say;
}

void obj_sunflower_battle_head::on_step() {
  x = the<obj_sunflower_battle_leaves>().x;
  y = the<obj_sunflower_battle_stem>().y - 50;
  if (action) {
    x += 4 * std::sin(timer / 5.0);
    // Twice as fast as the swing in x, so the head bobs two times for each sway.
    y -= 4 * std::cos(timer / 2.5);
    ++timer;
  }

  info = tr("Sunflower - 5 ATK 15 DEF||\r\n", "向日葵 - 攻击5 防御15||\r\n") +
         (mercy ? tr("She is sparing you...", "她打算放你一马……")
                : tr("She said she will catch you very\r\nsoon.", "她说她马上就能逮住你。"));
}

void obj_sunflower_battle_head::on_act(int entry) {
  if (entry == check_act) check();
  if (entry == flirt_act) flirt();
}

void obj_sunflower_battle_head::flirt() {
  // Works once, and only before the first turn; afterwards it gets the refusal and changes
  // nothing.
  if (flirted || gs().turn != 0) return act_reply(tr("But she refused.", "但是她拒绝了。"));
  flirted = true;
  gs().whoseTurn = WhoseTurn::none;
  set_box(square_box, 10);
  dialog_resume(1);
}

obj_sunflower_battle_head& place_sunflower() {
  auto& leaves = create<obj_sunflower_battle_leaves>(320, 230);
  auto& stem = create<obj_sunflower_battle_stem>(320, 236);
  auto& head = create<obj_sunflower_battle_head>(320, 186);
  // Linked after all three exist, as the parts look each other up on every step.
  leaves.owner = stem.owner = head;
  head.main = leaves;
  return head;
}
