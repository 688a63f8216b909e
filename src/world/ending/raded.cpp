/*
 * Runs the last scene from its build to the quit. The head works through its sentence list, whose
 * ask cue opens a choice; the choice raises an alarm, the matching reply is appended, and that
 * reply's last cue starts one of the two closes. Both closes reach end_in, whose alarm brings
 * static and then quit_game. Legs, body and head find each other by type, so one of each must
 * exist while the scene runs.
 */
#include "world/ending/raded.h"

#include "art/ending.h"
#include "audio/battle.h"
#include "audio/core.h"
#include "audio/world.h"
#include "battle/blackout.h"
#include "core/core.h"
#include "core/effects.h"
#include "core/scenery.h"
#include "world/ending/closes.h"
#include "world/ending/ending.h"

namespace {

/// Where a part stands, `height` above the one that carries it and `timer` steps into its bob.
Point riding_on(const Instance& carrier, double height, int timer) {
  // The bob is 2 pixels either way, over about 50 steps.
  return {carrier.x, carrier.y - height + 2 * std::sin(timer / 8.0)};
}

class obj_raded_battle_body : public Kind<obj_raded_battle_body> {
  void on_create() override {
    sprite = spr_raded_battle_body;
    depth = 1;
  }
  void on_step() override { move_to(riding_on(the<obj_raded_battle_legs>(), 58, timer++)); }

  int timer = 0;
};

}  // namespace

void obj_raded_battle_legs::on_create() {
  sprite = spr_raded_battle_legs;
  depth = 2;
}

// From step_aside's 10 the speed falls to 9, 8 and so on to 0, which sums to 45 pixels.
void obj_raded_battle_legs::on_step() { set_hspeed(approach(hspeed(), 0, 1)); }

void obj_raded_battle_head::on_create() {
  sprite = spr_raded_battle_head;
  frame = delighted;
  speaking_state = WhoseTurn::dialog_nk;
  say_snd = snd_other_say;
  sentence_list = offer();
  alarm[start_music] = 15;
  alarm[show_entry] = 75;
}

void obj_raded_battle_head::on_step() {
  move_to(riding_on(the<obj_raded_battle_body>(), 54, timer++));
  sentence_script::on_step();
}

void obj_raded_battle_head::on_alarm(int which) {
  sentence_script::on_alarm(which);
  switch (which) {
    case start_music: return mm_play(mus_raded_meet);
    case stop_music: return mm_stop(mus_raded_meet);
    case agreed: return answer_with(reply_to_agreement());
    case refused: return answer_with(reply_to_refusal());
    case the_end:
      mm_stop_all();
      create_noise(30);
      alarm[quit] = 30;
      return;
    case quit: return quit_game();
  }
}

void obj_raded_battle_head::say(const Entry& entry) {
  frame = entry.face;
  type(entry.text, {100, 300});
}

void obj_raded_battle_head::ask() {
  show_options(tr(" Agree", "　同意"), tr(" Refuse", "　拒绝"), {150, 300});
  open_choice(*this, {150, 316});
}

void obj_raded_battle_head::answer_with(const std::vector<Entry>& reply) {
  alarm[stop_music] = 1;
  mm_play(snd_choose);
  close_choice();
  // The list ends with the ask cue, so the reply's first entry comes straight after it.
  sentence_list.insert(sentence_list.end(), reply.begin(), reply.end());
  next_entry();
}

void obj_raded_battle_head::operate() {
  // Hidden, not destroyed: the head's alarm must still run to end the game.
  visible = the<obj_raded_battle_body>().visible = the<obj_raded_battle_legs>().visible = false;
  create_raded_kill();
  mm_play(snd_attack);
  end_in(100);
}

void obj_raded_battle_head::call_the_voduza() { wake_the_voduza(); }

void build_ge_ending() {
  place_scenery(spr_raded_laboratory, 0, 0, 10);
  // Legs at y 240 put the body near 182 and the head near 128.
  create<obj_raded_battle_legs>(320, 240);
  create<obj_raded_battle_body>();
  create<obj_raded_battle_head>();
  gs().whoseTurn = WhoseTurn::dialog_nk;
  black_time(15);
}
