/*
 * Draws Plantern and the halo that follows him. place_plantern() makes both, and the halo looks
 * him up on each frame instead of keeping a reference.
 */
#include "encounters/flower_pot/plantern.h"

#include "art/flower_pot.h"
#include "audio/world.h"
#include "core/core.h"

namespace {

/// His halo, which slowly dims and brightens.
class obj_plantern_battle_light : public Kind<obj_plantern_battle_light> {
  void on_create() override {
    sprite = spr_plantern_battle_light;
    depth = depths::cast;
  }

  // Runs at the end of the step so that it follows where he has just moved. Without him it hides.
  void on_end_step() override {
    const auto* bracket = first<obj_plantern_battle_bracket>();
    visible = bracket != nullptr;
    if (!bracket) return;
    move_to(bracket->position() - Point{0, 67});
    // The cap holds full brightness for half of each cycle of about 126 frames. At 63 the cosine
    // is near -1 and the glow dips to 0.5.
    const double glow = std::min(1 + 0.5 * std::cos(timer++ / 20.0), 1.0);
    tint = to_color({.value = 255 * glow});
  }

  int timer = 0;
};

}  // namespace

void obj_plantern_battle_bracket::on_create() {
  sprite = spr_plantern_battle_bracket;
  snd = snd_plantern_say;
}

void obj_plantern_battle_bracket::on_step() {
  // He stands at 230 at the lowest; a bottom of 235 lifts him to 210.
  y = std::min(gs().bottom, 255.0) - 25;
  set_hspeed(approach(hspeed(), 0, 0.5));
}

obj_plantern_battle_bracket& place_plantern(double x) {
  create<obj_plantern_battle_light>(x, 173);
  return create<obj_plantern_battle_bracket>(x, 230);
}
