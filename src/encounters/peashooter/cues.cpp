/*
 * Builds the cues that the script plays between lines; the work sits in their lambdas, not in the
 * functions that return them. A cue that needs several beats creates a short-lived instance, which
 * times itself with alarm 0 and then destroys itself or leaves the battle. Cues share the turn
 * number, the Peashooter's face and the director's sentence count, so their order in the script
 * matters.
 */
#include "encounters/peashooter/cues.h"

#include "audio/battle.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "battle/mercy_shards.h"
#include "core/settings.h"
#include "encounters/peashooter/imitate/plants.h"
#include "encounters/peashooter/imitate/shots.h"
#include "encounters/peashooter/memory.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/stage.h"

using enum obj_peashooter_battle_head::Face;

namespace {

void take_guard() {
  if (gs().turn >= first_serious_turn) return peashooter().kindle_eyes();
  peashooter().frame = watchful;
}

void slash_unbidden() {
  create_slash(colors::red);
  mm_play(snd_attack);
}

class scripted_dodge : public Kind<scripted_dodge> {
  void on_create() override {
    slash_unbidden();
    peashooter_leaves().dodge();
    peashooter().frame = glaring;
    // He stays aside for 20 frames. The alarm then brings him back, shows the miss and lets the
    // dialogue go on.
    alarm[0] = 20;
  }

  void on_alarm(int) override {
    peashooter_leaves().dodge_back();
    show_miss_above(peashooter_leaves());
    dialog_resume(5);
    destroy();
  }
};

class scripted_strike : public Kind<scripted_strike> {
  void on_create() override { alarm[0] = 1; }

  void on_alarm(int) override {
    peashooter().frame = gs().turn == all_hands_turn ? eyes_closed : glaring;
    slash_unbidden();
    land_strike(20);
    destroy();
  }
};

/// There is nobody left to spare.
class closing_scene : public Kind<closing_scene> {
  void on_create() override { alarm[0] = 50; }

  void on_alarm(int) override {
    shatter_mercy_button();
    exit_to_after_battle(50);
  }
};

}  // namespace

namespace peashooter_cues {

Cue your_turn() {
  return my_turn_cue([] {
    // A negative turn marks the opening. Setting it to 0 keeps this block from running again and
    // from creating a second player for the music.
    if (gs().turn < 0) {
      peashooter().action = true;
      gs().turn = 0;
      create<peashooter_ge_battle_p1_player>();
    }
    take_guard();
  });
}

Cue he_attacks() {
  return enemy_turn_cue([] {
    take_guard();
    // During these turns the marker is left as it is: call_brothers() hides it along with the
    // Peashooter, and showing it here would undo that.
    const bool brothers_fight = gs().turn == 14 || gs().turn == 15;
    if (!brothers_fight) damage_marker().visible = true;
  });
}

Cue he_dodges() {
  return waiting_cue("#h", [] { create<scripted_dodge>(); });
}

Cue he_is_struck(std::string word) {
  return waiting_cue(std::move(word), [] {
    // The count goes back to 0 before the strike is created, so that what follows starts from the
    // first sentence of its row.
    director().sentence_cnt = 0;
    create<scripted_strike>();
  });
}

Cue blackout() {
  return cue("#b", 30, [] {
    black_time(20);
    peashooter().frame = glaring;
  });
}

Cue last_stand() {
  return waiting_cue("#w", [] {
    director().sentence_cnt = 0;
    the<memory_sequence>().begin();
  });
}

Cue brothers_come() {
  return cue("#bb", 2, [] {
    black_time(2);
    gs().black_turn = true;
    mm_play(snd_flee);
    call_brothers();
  });
}

Cue brothers_leave() {
  return cue("#bbb", 10, [] {
    black_time(10);
    // Shots still in flight would otherwise outlast the brothers who fired them.
    destroy_all<obj_repea, obj_ice_cone>();
    mm_play(snd_plant);
    dismiss_brothers();
  });
}

Cue he_dies() {
  return waiting_cue("#d", [] {
    win_battle(peashooter());
    // The burst of the giant pea raised this flag together with death; only this one is lowered
    // again.
    peashooter().fallen_down = false;
    write_setting(Setting::PLK, 1);
    write_setting(Setting::PDC, 0);
    write_setting(Setting::PP2, 0);
    create<closing_scene>();
  });
}

}  // namespace peashooter_cues
