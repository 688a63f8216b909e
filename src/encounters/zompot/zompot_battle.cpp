// The final battle: its room, and where it departs from the plain rules. The head makes its
// entrance (head.h) and starts the first of three directors, each of which hands over to the next:
// phase_one.h, phase_two.h and finale.h.
#include "encounters/zompot/zompot_battle.h"

#include "art/zompot.h"
#include "audio/core.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "encounters/zompot/attacks.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/head.h"
#include "encounters/zompot/jump_scare.h"
#include "encounters/zompot/layers.h"

namespace {

class zompot_encounter : public Kind<zompot_encounter, Encounter> {
  void on_create() override {
    introduce(create<obj_OMG_flower_pot_head>(320, 0));
    create<zompot_attack>();
    create<red_mask>();
    create<text_shade>();

    auto& noise = create<obj_noise>(320, 240);
    noise.alpha = 0;
    noise.depth = layers::faint_static;
    mm_stop(snd_noise);
  }

  // The scheduler strips the invincibility that static gives, but nobody can dodge through it.
  std::optional<double> power_of(const Bullet& bullet) const override {
    if (exists<obj_noise>()) return std::nullopt;
    return bullet.power();
  }
  double damage_taken(double) override { return gs().hp_max / 30.0; }

  void adjust_damage(enemy_record& target) override {
    gs().damage = random_int(1200, 1300) - target.def;
  }
  bool strike_advances_turn() const override { return false; }
  void after_drain(enemy_record&) override {}
};

}  // namespace

std::span<const Sprite> final_battle_sheets() {
  static const Sprite sheets[] = {spr_OMG_flower_pot_head};
  return sheets;
}

void prepare_final_battle() { keep_sheets(final_battle_sheets(), Room::omg_flower_pot_battle); }

void build_omg_flower_pot_battle() {
  // Entered straight, the battle reads them now, and lets go of them when it is left.
  prepare_final_battle();
  gs().cur_room = Room::omg_flower_pot_battle;
  end_deaths_with<zompot_nightmare>(Room::omg_flower_pot_battle);
  place_battle_frame({.buttons = false, .masked = false});
  // The box reaches over the HUD here, and nothing may hide behind it.
  the<hp_image_objects>().depth = the<hp_data>().depth = layers::hud;
  create<zompot_encounter>();
}
