/*
 * Builds Marigold from three objects and keeps them moving as one. Position flows from the leaves
 * to the head and on to the petal, while opacity flows from the head to the other two, so moving
 * her means moving the leaves and fading her means fading the head. Her fades and growth are
 * alarms that re-arm themselves frame by frame, and her acts change her attack or the player's
 * state.
 */
#include "encounters/marigold/marigold.h"

#include "art/marigold.h"
#include "audio/marigold.h"
#include "battle/battle.h"
#include "core/items.h"

namespace {

constexpr Point resting_place{320, 230};
constexpr Point neck{0, -49};

/// Her outer frill, which wears the colour of the show.
class obj_marigold_battle_petal : public Kind<obj_marigold_battle_petal> {
  void on_create() override {
    sprite = spr_marigold_battle_petal;
    depth = depths::cast + 0.02;
  }

  void on_step() override {
    move_to(marigold().position());
    alpha = marigold().alpha;
    // During the colour show this overrides, at each step, the tint that light() gave.
    if (gs().colorful) tint = gs().bg_color;
  }
};

}  // namespace

void obj_marigold_battle_head::on_create() {
  sprite = spr_marigold_battle_head;
  name = tr("Marigold", "万寿菊");
  hp = hp_max = def = 9999999;
  atk = atk_origin;
  act_action = {tr("Check", "查看"), tr("Hope", "希望"), tr("Dream", "梦想")};
  info = tr("Marigold - [inf] ATK [inf] DEF||\r\nThe supreme grim reaper.",
            "万寿菊 - 攻击[无限] 防御[无限]||\r\n至高无上的死神。");
  snd = snd_marigold_say1;
}

void obj_marigold_battle_head::light(Color color) {
  tint = the<obj_marigold_battle_petal>().tint = the<obj_marigold_battle_leaves>().tint = color;
}

void obj_marigold_battle_head::reveal() {
  light(colors::white);
  // The leaves wait for this flag before they move.
  action = true;
  snd = snd_marigold_say2;
  frame = winking;
}

void obj_marigold_battle_head::reappear() {
  atk = atk_origin;
  own_alarm(fade_in) = 1;
}

void obj_marigold_battle_head::on_step() { move_to(main->position() + neck); }

void obj_marigold_battle_head::on_alarm(int which) {
  if (which == grow) {
    scale_x += 0.1;
    main->scale_x = the<obj_marigold_battle_petal>().scale_x = scale_x;
    // Nothing here stops this alarm, so she gains 0.1 in width frame after frame.
    own_alarm(grow) = 1;
  } else if (which == fade_out || which == fade_in) {
    const double goal = which == fade_in ? 1 : 0;
    alpha = approach(alpha, goal, 0.1);
    // The fade ends when alpha equals the goal, so approach() has to land on it exactly.
    if (alpha != goal) own_alarm(which == fade_in ? OwnAlarm(fade_in) : fade_out) = 1;
  } else {
    enemy_record::on_alarm(which);
  }
}

void obj_marigold_battle_head::on_act(int entry) {
  if (entry == check_act) check();
  if (entry == hope_act) hope();
  if (entry == dream_act) dream();
}

void obj_marigold_battle_head::hope() {
  act_reply(tr("You hold on the hope...||\r\nThe damage you take during\r\nthis turn is reduced!",
               "你紧紧抓住了希望……||\r\n本回合受到的伤害降低了！"));
  // Down from 13, until reappear() restores it at the player's next turn.
  atk = 11;
}

void obj_marigold_battle_head::dream() {
  act_reply(tr("You hold on the dream...||\r\nYou feel your pockets are\r\ngetting full.",
               "你紧紧抓住了梦想……||\r\n你感到口袋渐渐鼓了起来。"));
  // Gives back half of what is missing, rounded up: 20 of 50 becomes 35, and full health stays as
  // it is.
  gs().hp += std::ceil((gs().hp_max - gs().hp) / 2);
  // Fills the empty slots; items already held stay.
  std::ranges::replace(gs().item_list, items::none, items::last_dream);
}

void obj_marigold_battle_leaves::on_create() {
  sprite = spr_marigold_battle_leaves;
  depth = depths::cast + 0.01;
}

void obj_marigold_battle_leaves::on_step() {
  alpha = marigold().alpha;
  if (!marigold().action) return;
  if (gs().colorful && shake) {
    // The height swings twice for each sweep across and back, which traces a figure of eight
    // between x 70 and 570 and y 150 and 230.
    move_to({320 + 250 * std::sin(timer / 28.0), 190 + 40 * std::sin(timer / 14.0)});
  } else {
    move_to(resting_place + Point{0, 7 * std::sin(timer / 7.0)});
  }
  // Frames of stillness are not counted, so the first bob starts from the resting place.
  ++timer;
}

obj_marigold_battle_head& place_marigold() {
  auto& leaves = create<obj_marigold_battle_leaves>(resting_place);
  auto& head = create<obj_marigold_battle_head>(resting_place + neck);
  create<obj_marigold_battle_petal>(head.position());
  head.main = leaves;
  // light() reaches for all three parts, so it must follow their creation. `main` must be set
  // before the head's first step, which reads it.
  head.light(colors::black);
  return head;
}
