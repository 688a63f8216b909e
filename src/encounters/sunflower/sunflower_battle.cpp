// The Sunflower's battle: its room, and where it departs from the plain rules.
#include "encounters/sunflower/sunflower_battle.h"

#include "audio/sunflower.h"
#include "battle/battle.h"
#include "encounters/sunflower/attacks.h"
#include "encounters/sunflower/script.h"
#include "encounters/sunflower/sunflower.h"

namespace {

class sunflower_encounter : public Kind<sunflower_encounter, Encounter> {
  void on_create() override {
    introduce(place_sunflower());
    create<sunflower_attack>();
    start_track(mus_sunflower_theme);
    my_turn_in(1);
  }

  Script script() override { return sunflower_script(); }
  std::string flavour_line() const override { return sunflower_flavour_line(); }

  // She does not attack before the battle has begun, nor once she has let you go.
  void on_result_closed() override {
    gs().turn == 0 || sunflower().mercy ? item_attack() : pass_turn();
  }

  void adjust_damage(enemy_record& target) override {
    if (!target.mercy) return;
    target.frame = obj_sunflower_battle_head::struck;
    gs().damage = 9999;
  }

  void after_drain(enemy_record& target) override {
    if (target.hp > 0) return Encounter::after_drain(target);
    gs().turn = last_words_row;  // however early she falls
    dialog_resume(50);
  }
};

}  // namespace

void build_sunflower_ne_battle() {
  place_battle_frame({.backdrop = Backdrop::front_lawn});
  create<sunflower_encounter>();
}
