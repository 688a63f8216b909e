/*
 * Sets up three dummies of 100 HP, then hands the player the first turn. Each dummy creates its
 * own leaves, keeps them in `main` and follows them, so to move a dummy you move its leaves.
 */
#include "encounters/test_battle/test_battle.h"

#include "art/sunflower.h"
#include "battle/battle.h"
#include "core/save_file.h"

namespace {

class obj_dummy_leaves : public Kind<obj_dummy_leaves, BodyAnchor> {
  void on_create() override { sprite = spr_sunflower_battle_leaves; }
};

/// A sunflower's head, resting on its leaves.
class obj_dummy : public Kind<obj_dummy, enemy_record> {
  void on_create() override {
    sprite = spr_sunflower_battle_head;
    hp = hp_max = 100;
    act_action = {tr("Check", "查看")};
    info = tr("A seedling, still in training.", "一株还在受训的幼苗。");
    auto& leaves = create<obj_dummy_leaves>(position());
    leaves.owner = *this;
    main = leaves;
  }

  void on_step() override {
    // The head is put back 30 pixels above the leaves in each step, which undoes a move made to
    // the head alone.
    move_to(main->position() - Point{0, 30});
    death = hp <= 0;
  }
};

class test_encounter : public Kind<test_encounter, Encounter> {
  void on_create() override {
    for (int slot = 0; slot < 3; ++slot) {
      // Slots 0, 1 and 2 stand at x 160, 320 and 480.
      auto& dummy = create<obj_dummy>(160 + 160 * slot, 230);
      // 'A' + slot is an int, so the cast turns it back into a letter.
      dummy.name = tr("Seedling ", "幼苗") + static_cast<char>('A' + slot);
      gs().enemy_list[slot] = dummy;
    }
    my_turn();
    turn_soul_blue_down();
  }

  std::string flavour_line() const override {
    return tr("The seedlings await your test.", "幼苗们等着你来测试。");
  }
};

}  // namespace

void build_battle_test() {
  if (save_exists()) load_file();
  place_battle_frame();
  create<test_encounter>();
}
