// Fume's battle, which is over before it begins: a narration, three lines, and no more MERCY.
#include "encounters/fume/fume_battle.h"

#include "art/fume.h"
#include "audio/sounds.h"
#include "battle/battle.h"
#include "battle/buttons.h"
#include "core/effects.h"
#include "core/scenery.h"
#include "encounters/fume/fume.h"
#include "encounters/fume/mercy_destroyer.h"
#include "encounters/fume/narration.h"

namespace {

constexpr double prologue_turn = -1;

/// A purple haze with a breathing lower edge, for the turns after the prologue.
class obj_fume_background : public Kind<obj_fume_background> {
  void on_create() override {
    sprite = spr_fume_background;
    scale_x = 100;
    visible = false;
  }

  void on_step() override {
    if (gs().turn != prologue_turn) visible = true;
    ++timer;
    scale_y = 1 + 0.5 * std::sin(timer / 10.0);
  }

  void on_draw() override {
    fill_rect({-100, -2000, 740, y}, Color{122, 0, 204});
    draw_self();
  }

  int timer = 0;
};

void turn_on_mercy() {
  create<obj_shaker>();
  mm_play(snd_sword);
  create<obj_mercy_destroyer>();
}

class fume_encounter : public Kind<fume_encounter, Encounter> {
  void on_create() override {
    introduce(create<obj_fume_battle>(265, 240));
    create<obj_fume_shroom_tip>();
    start_track(mus_fume_theme);
  }

  Script script() override {
    using enum obj_fume_battle::Face;
    // clang-format off
    return {{0, {
      line(grim, "So.| You are the one who goes about sparing things.",
           "哦。|\n到处饶恕别人的，\n就是你。"),
      line(grim, "I was spared once.| They left me in the dark to drip.",
           "我也被饶恕过一回。|\n他们把我留在暗处，\n一滴一滴地化。"),
      line(glaring, "Never.|| Again.",
           "绝不。||\n再也不会。", 30),
      waiting_cue("#m", turn_on_mercy),
      my_turn_cue([] { fume().frame = glaring; }),
    }}};
    // clang-format on
  }

  std::string flavour_line() const override { return tr("The last battle...", "最后一战……"); }

  // The narration shares its state with an ACT's result, but no key may close it.
  void on_result_closed() override {
    if (gs().turn > prologue_turn) pass_turn();
  }
};

}  // namespace

void build_fume_ne_battle() {
  place_battle_frame({.first_turn = prologue_turn, .masked = false});
  the<box>().alpha = 0;
  the<mercy_button>().follows_box = false;
  place_scenery(spr_fume_grove, 0, 0, depths::backdrop);
  create<obj_fume_background>(320, 120);
  create<fume_encounter>();
}
