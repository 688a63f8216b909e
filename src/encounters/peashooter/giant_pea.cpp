/*
 * Fires one large pea whose base class reports how long it has been grinding at the soul. That
 * count drives the whole ending: darkness begins at frame 90, and at frame 150 the pea bursts, the
 * Peashooter collapses, music and background stop, and the script is sent on to its next part.
 */
#include "encounters/peashooter/giant_pea.h"

#include "attacks/peas.h"
#include "audio/battle.h"
#include "audio/peashooter.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/sparks.h"
#include "encounters/peashooter/stage.h"

namespace {

/// Holds the shards that the pea grinds off, which outlive it.
class obj_p_hurter : public Kind<obj_p_hurter> {
 public:
  Sparks shards;
};

void fall_exhausted() {
  auto& head = peashooter();
  head.frame = obj_peashooter_battle_head::eyes_closed;
  head.action = false;
  head.death = head.fallen_down = true;
}

class last_pea : public Kind<last_pea, obj_pea_large> {
  void on_create() override {
    // This override replaces the base's handler, so the base must be set up by hand.
    obj_pea_large::on_create();
    create<obj_p_hurter>();
  }

  void on_soul_holding_on() override { the<obj_p_hurter>().shards.chip_soul(); }

  void on_grinding(int frames) override {
    if (frames == 90) {
      mm_play(snd_wind);
      create<black11>(320, 240);
    }
    if (frames == 150) burst();
  }

  void burst() {
    mm_play(snd_boom);
    destroy();
    create<black5>(320, 240);
    fall_exhausted();
    mm_stop(mus_peashooter_ge_battle_p2);
    destroy_all<obj_background>();
    dialog_resume_at(after_giant_pea, 150);
  }
};

}  // namespace

void fire_giant_pea() { create<last_pea>(-150, 322); }
