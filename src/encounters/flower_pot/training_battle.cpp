/*
 * Runs a practice fight in which Plantern talks and the coach is hit. Plantern's lines and the
 * player's turns come from the script, which is built afresh from the current turn, while the
 * coach's HP is refilled whenever it runs out. No row starts an enemy turn, so play goes from the
 * player back to the script.
 */
#include "encounters/flower_pot/training_battle.h"

#include "art/flower_pot.h"
#include "audio/sounds.h"
#include "battle/battle.h"
#include "encounters/flower_pot/faces.h"
#include "encounters/flower_pot/plantern.h"

namespace {

/// The coach. He is there to be hit, and has no answer to an ACT.
class obj_training_jalapeno : public Kind<obj_training_jalapeno, enemy_record> {
  void on_create() override {
    sprite = spr_training_jalapeno;
    name = tr("Training Jalapeno", "辣椒教官");
    hp = hp_max = 500;
    act_action = {tr("Check", "查看"), tr("Talk", "交谈")};
    snd = snd_sunflower_say;
    attacky_add = -60;
    main = *this;
  }

  // Takes the place of the base record's handler. Alarms go to the shake alone, and are dropped
  // while whoseTurn is act.
  void on_alarm(int which) override {
    if (gs().whoseTurn != WhoseTurn::act) shake.on_alarm(*this, which);
  }
  void on_step() override { y = anchor_height(); }

  HurtShake shake;
};

// Hands the turn to the player and puts Plantern's kindly face back, which undoes the beaming or
// worried one of the lines before.
Cue your_move() {
  return my_turn_cue([] { the<obj_plantern_battle_bracket>().frame = plantern_faces::kindly; });
}

class training_encounter : public Kind<training_encounter, Encounter> {
  void on_create() override {
    introduce(create<obj_training_jalapeno>(170, 230));
    // Plantern must be the speaker before the dialogue starts; introduce() was given the coach,
    // who has no lines in the script.
    director().say_obj = place_plantern(320);
    start_track(mus_training_jalapeno_battle);
    dialog_resume(10);
  }

  // Turns 0 and 1 have rows of their own, and try_emplace leaves an existing key alone. On turn 5
  // the map therefore holds 0, 1 and 5, and row 5 has just the player's turn. This relies on the
  // script being asked for again as the turn number rises.
  Script script() override {
    using namespace plantern_faces;
    Script rows = {
        {0,
         {line(beaming, "The coach won't hit back, little one.| Choose FIGHT and try.",
               "教官不会还手的，\n小家伙。|\n选“战斗”试试看。"),
          your_move()}},
        {1,
         {line(beaming, "There!| That's a whole turn, and you're still in one piece.",
               "好！|一个回合打完了，\n你还好端端的呢。"),
          line(kindly, "Stop the pointer near the middle, and the blow lands harder.",
               "让指针停在正中间，\n这一下就会更重。"),
          line(worried, "Only...| the others bruise, you know.| We all do.",
               "只是……|\n别人可是会磕青的，\n你知道吧。|\n我们都会。"),
          line(same_face, "", ""), your_move()}},
    };
    // Nobody attacks here, so every later turn comes straight back.
    rows.try_emplace(static_cast<int>(gs().turn), Row{your_move()});
    return rows;
  }

  // A blow of 600 against 500 HP leaves -100, which becomes 500 again. A coach left with 1 HP is
  // not refilled.
  void after_drain(enemy_record& coach) override {
    // He always gets up: the lesson has no end, and the menu needs somebody to name.
    if (coach.hp <= 0) coach.hp = coach.hp_max;
    // Comes after the refill, so the base class does not find him at 0 or below.
    Encounter::after_drain(coach);
  }

  std::string flavour_line() const override {
    return tr("Training Jalapeno blows his\nwhistle. It is extra hot.",
              "辣椒教官吹响了哨子。\n哨声火辣辣的。");
  }
};

}  // namespace

void build_training_jalapeno_battle() {
  place_battle_frame({.backdrop = Backdrop::training_ground});
  create<training_encounter>();
}
