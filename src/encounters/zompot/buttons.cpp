/*
 * Implements the battle commands that fly loose as buttons. Contact lights a button, and if
 * wanted() agrees, use() runs its effect. The ACT calls are launched by a create function for each
 * soul's turn and differ in how they move; using one marks the first phase's player as called and
 * types the cry for help. FIGHT and ITEM are dropped together, and hide as soon as they are used
 * so that they work once.
 */
#include "encounters/zompot/buttons.h"

#include "art/zompot.h"
#include "attacks/hop.h"
#include "audio/sounds.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "core/typewriter.h"
#include "encounters/zompot/layers.h"
#include "encounters/zompot/phase_one.h"

namespace {

constexpr double drifting_speed = 3;

class obj_act_button_s1 : public Kind<obj_act_button_s1, obj_act_button_enemy> {};

class obj_act_button_s2 : public Kind<obj_act_button_s2, obj_act_button_enemy> {
  void on_step() override {
    // Keeps the slowing that this override would otherwise replace. The hopping and leaping
    // buttons leave it out, as they set their own pace.
    obj_act_button_enemy::on_step();
    angle += 5;
  }
};

class obj_act_button_s3 : public Kind<obj_act_button_s3, obj_act_button_enemy> {
  void on_step() override { hop(*this); }
};

/// Waits as long as the letters warn, and floats down more gently than they do.
class obj_act_button_s4 : public Kind<obj_act_button_s4, obj_act_button_enemy> {
  void on_step() override {
    ++time;
    visible = time > 16;
    // The leap starts on the last hidden frame. Losing 0.5 a frame, the button peaks about 40
    // frames later, some 400 pixels up, and then settles to falling at 3.
    if (time == 16) set_vspeed(-20);
    if (time > 16) set_vspeed(approach(vspeed(), drifting_speed, 0.5));
  }

  int time = 0;
};

class obj_act_button_s6 : public Kind<obj_act_button_s6, obj_act_button_enemy> {};

template <class Button>
Button& throw_at_soul(Point from) {
  // Thrown at 24 and slowed by 1 a frame, a button is down to its drift after 21 frames.
  return launch<Button>(from, toward_hit_box(from), 24);
}

class obj_fight_button_enemy : public Kind<obj_fight_button_enemy, DriftingButton> {
  void on_create() override {
    label(spr_fight_button_enemy, spr_fight_button_enemy_zh);
    drift(2);
  }
  void use() override {
    // Hidden first, since wanted() refuses a hidden button: it cannot strike again in the 20
    // frames before it is destroyed.
    visible = false;
    create_slash();
    mm_play(snd_attack);
    land_strike(20);
    alarm[0] = 20;
  }
  void on_alarm(int) override { destroy(); }
};

class obj_item_button_enemy : public Kind<obj_item_button_enemy, DriftingButton> {
  void on_create() override {
    label(spr_item_button_enemy, spr_item_button_enemy_zh);
    drift(-2);
  }
  void use() override {
    visible = false;
    mm_play(snd_eat);
    // Restores half of what is missing, so it never overfills: 40 of 92 becomes 66.
    gs().hp += (gs().hp_max - gs().hp) / 2;
  }
};

}  // namespace

void LooseButton::label(Sprite english, Sprite chinese) {
  sprite = by_language(english, chinese);
  depth = layers::button;
}

bool LooseButton::wanted() const { return visible && confirm_pressed(); }

void LooseButton::on_collide() {
  const bool touched = touches(soul());
  frame = touched;
  if (touched && wanted()) use();
}

void obj_act_button_enemy::on_create() { label(spr_act_button_enemy, spr_act_button_enemy_zh); }

void obj_act_button_enemy::on_step() {
  if (speed() > drifting_speed) add_speed(-1);
}

// A held key stays true from frame to frame, so `trigged` is what keeps one touch from calling
// again and again.
bool obj_act_button_enemy::wanted() const { return !trigged && confirm_held(); }

void obj_act_button_enemy::use() {
  the<omg_flower_pot_battle_p1_player>().called = true;
  trigged = true;
  alarm[0] = 1;
  gs().whoseTurn = WhoseTurn::omg_call;
  set_menu_text(tr("You called for help.|.|.", "你大声呼救|…|…"), by_language(100, 150), 240,
                {.voice = snd_other_say})
      .depth = layers::call_for_help;
}

void obj_act_button_enemy::on_alarm(int) {
  // An alarm goes off once, so it is set again each time to fade a tenth per frame.
  alarm[0] = 1;
  fade_by(0.1);
}

void create_act_button_s1(double y) { launch<obj_act_button_s1>({0, y}, 0, 20).angle = 90; }

void create_act_button_s2(Point from) {
  throw_at_soul<obj_act_button_s2>(from).angle = random_real(0, 360);
}

void create_act_button_s3(double x, double y, double speed, double heading) {
  launch<obj_act_button_s3>({x, y}, heading, speed).angle = 90;
}

void create_act_button_s4(double x, double y) { create<obj_act_button_s4>(x, y); }

void create_act_button_s5(double x, double y, double speed, double heading) {
  // Shares the body of the first soul's button, but is turned along its path.
  launch<obj_act_button_s1>({x, y}, heading, speed).angle = heading;
}

void create_act_button_s6(Point from) {
  auto& button = throw_at_soul<obj_act_button_s6>(from);
  button.angle = button.heading() + 90;
}

void DriftingButton::drift(double spin) {
  spin_ = spin;
  // Straight down, give or take 20 degrees.
  set_motion(270 + random_int(-20, 20), 2);
  angle = random_real(0, 360);
}

void drop_fight_and_item() {
  // The two start 140 pixels to either side of the middle and spin opposite ways.
  create<obj_fight_button_enemy>(460, 200);
  create<obj_item_button_enemy>(180, 200);
}
