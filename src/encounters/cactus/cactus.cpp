/*
 * Builds the Cactus in either of her two forms and runs her pose, her acts and her dust. assemble
 * makes the bottom half, the top half and the arms; the top half is the enemy record, and the
 * other parts are tied to it by owner and main. Position is passed up the chain each step: the top
 * half takes its place from the bottom half, and the arms and the eye's light take theirs from the
 * top half.
 */
#include "encounters/cactus/cactus.h"

#include "art/cactus.h"
#include "audio/cactus.h"
#include "battle/battle.h"
#include "encounters/cactus/thorns.h"

namespace {

constexpr double mortal_depth = -1000;
/// Thorns from above fly over her, or the player would see them too late.
constexpr double undying_depth = thorn_depth + 1;
constexpr double waist_height = 80;  // from the bottom half's place up to the top half's

class CactusArm : public Kind<CactusArm, BodyPart> {
 public:
  int side = 1;  // her left arm is on the screen's right

  void follow_shoulder() { move_to(owner->position() + Point{19.0 * side, 26}); }

 private:
  void on_step() override {
    follow_shoulder();
    // Swings each arm between 0 and 10 degrees, mirrored by side. timer counts only while she
    // sways, so a swing picks up where it left off.
    angle = swaying() ? -side * (5 + 5 * std::sin(timer++ / 6.0)) : 0;
  }

  int timer = 0;  // frames of swinging
};

class obj_cactus_battle_body_bottom_half
    : public Kind<obj_cactus_battle_body_bottom_half, BodyAnchor> {
  void on_create() override { sprite = spr_cactus_battle_body_bottom_half; }
};
class obj_cactus_battle_left_arm : public Kind<obj_cactus_battle_left_arm, CactusArm> {
  void on_create() override { sprite = spr_cactus_battle_left_arm; }
};
class obj_cactus_battle_right_arm : public Kind<obj_cactus_battle_right_arm, CactusArm> {
  void on_create() override { sprite = spr_cactus_battle_right_arm; }
};

class obj_undying_cactus_battle_body_bottom_half
    : public Kind<obj_undying_cactus_battle_body_bottom_half, BodyAnchor> {
  void on_create() override { sprite = spr_undying_cactus_battle_body_bottom_half; }
};
class obj_undying_cactus_battle_left_arm
    : public Kind<obj_undying_cactus_battle_left_arm, CactusArm> {
  void on_create() override { sprite = spr_undying_cactus_battle_left_arm; }
};
class obj_undying_cactus_battle_right_arm
    : public Kind<obj_undying_cactus_battle_right_arm, CactusArm> {
  void on_create() override { sprite = spr_undying_cactus_battle_right_arm; }
};

/// The glint of her eye. It swings to and fro, and flashes at the start of each swing.
class obj_undying_cactus_battle_light : public Kind<obj_undying_cactus_battle_light> {
  enum Alarm { swing_forth, swing_back };

  void on_create() override {
    sprite = spr_undying_cactus_battle_light;
    depth = -1e11;
    angle = -45;
    alpha = 0;
    alarm[swing_forth] = 10;
  }

  void on_alarm(int which) override {
    const double goal = which == swing_forth ? 45 : -45;
    // The exact comparison holds because the angle starts at -45 and is snapped to its goal at the
    // end of each swing. It is true only on a swing's first frame.
    if (angle == -goal) alpha = 1;
    if (std::abs(goal - angle) > 0.5) {
      // Each frame covers a fifth of what is left: 90 degrees becomes 72, then 57.6, and after 24
      // frames less than the 0.5 that ends the swing.
      angle += (goal - angle) / 5;
      alpha -= alpha / 5;
      alarm[which] = 1;
    } else {
      angle = goal;
      alarm[which == swing_forth ? swing_back : swing_forth] = 10;
    }
    if (alpha < 0.1) alpha = 0;
  }

  void on_step() override {
    move_to(undying_cactus().position() + Point{8, -6});
    visible = undying_cactus().action;
  }
};

void attach_arm(CactusArm& arm, enemy_record& top, int side) {
  arm.owner = top;
  arm.side = side;
  arm.depth = top.depth;
  // Places the arm at once, which needs owner to be set; otherwise it would stay away from her
  // body until its first step.
  arm.follow_shoulder();
}

/// All parts share one depth, and are drawn as they are made: from the ground up, the arms last.
template <class Bottom, class Top, class LeftArm, class RightArm>
Top& assemble(double depth) {
  auto& bottom = create<Bottom>(320, 230);
  auto& top = create<Top>(bottom.x, bottom.y - waist_height);
  bottom.depth = top.depth = depth;
  bottom.owner = top;
  top.main = bottom;
  attach_arm(create<LeftArm>(), top, 1);
  attach_arm(create<RightArm>(), top, -1);
  return top;
}

}  // namespace

void CactusTopHalf::on_step() {
  // Worked out afresh from the bottom half each step, so the bob of up to 2 pixels never adds up
  // into a drift.
  move_to(main->position() - Point{0, waist_height});
  if (action) y += 2 * std::sin(timer++ / 6.0);
}

void Cactus::on_create() {
  sprite = spr_cactus_battle_body_top_half;
  name = tr("Cactus", "仙人掌");
  hp = hp_max = 1200;
  atk = 15;
  def = 50;
  xp = 500;
  snd = snd_cactus_say;
}

// She comes apart this far, and no farther.
void Cactus::stir_dust() { dust_cnt = std::min(dust_cnt + 1, 3.0); }

void UndyingCactus::on_create() {
  sprite = spr_undying_cactus_battle_body_top_half;
  name = tr("Undying Cactus", "不灭仙人掌");
  hp = hp_max = 9000;
  hp_per_bar = 500;
  atk = 20;
  def = 70;
  xp = 1500;
  act_action = {tr("Check", "查看"), tr("Provoke", "挑衅"), tr("Pray", "祈祷")};
  info =
      tr("Undying Cactus - 99 ATK 99 DEF||\r\nThis hero uses her \"energy\"\r\n"
         "to reshape body to fight you.",
         "不灭仙人掌 - 攻击99 防御99||\r\n这位英雄凭着一股“能量”\r\n重塑身躯，与你一战。");
  snd = snd_cactus_say;
  death = true;
  dust_cnt = 10;
  mm_stop(mus_cactus_dying);
}

void UndyingCactus::on_step() {
  CactusTopHalf::on_step();
  // Repeated each step, so that the track is silenced even if something starts it again after
  // on_create.
  mm_stop(mus_cactus_dying);
}

void UndyingCactus::rally() {
  action = true;
  frame = blazing;
}

void UndyingCactus::falter() {
  action = false;
  frame = weary;
}

void UndyingCactus::on_act(int entry) {
  const std::string ignored = tr("||\r\n...|\r\nShe ignored you.", "||\r\n……|\r\n她没有理你。");
  switch (entry) {
    case check_act: return check();
    case provoke_act:
      return act_reply(tr("You told her she was too weak. ", "你说她实在太弱了。") + ignored);
    case pray_act:
      return act_reply(tr("You pray to end the battle.", "你祈祷这场战斗快点结束。") + ignored);
  }
}

// She forms by running the dust backwards: start brings dust_cnt from 10 down to 0 in ten calls,
// and the tenth clears start and death together. After that, keep holds it between 0 and 2, and
// without keep it grows by one a call with no upper limit.
void UndyingCactus::stir_dust() {
  if (start) {
    --dust_cnt;
    death = start = dust_cnt > 0;
  } else if (keep) {
    dust_cnt = 1 + std::sin(timer / 8.0);
  } else {
    ++dust_cnt;
  }
}

Cactus& place_cactus() {
  return assemble<obj_cactus_battle_body_bottom_half, Cactus, obj_cactus_battle_left_arm,
                  obj_cactus_battle_right_arm>(mortal_depth);
}

UndyingCactus& place_undying_cactus() {
  auto& top = assemble<obj_undying_cactus_battle_body_bottom_half, UndyingCactus,
                       obj_undying_cactus_battle_left_arm, obj_undying_cactus_battle_right_arm>(
      undying_depth);
  // Made after the body, because its step looks up the undying cactus.
  create<obj_undying_cactus_battle_light>();
  return top;
}
