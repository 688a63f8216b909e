/*
 * Ties the battle to the playback of one music track. Each step compares the sound position with
 * fixed cues, and a flag for each cue lets it fire only once. The virtues cue starts a chain of
 * alarms: find_virtue re-arms itself line by line, pauses the track and hands over to
 * machine_returns, which schedules the music's return and the last turn. When the track stops
 * playing, a final alarm leads to strike and the finale.
 */
#include "encounters/zompot/phase_two.h"

#include <utility>

#include "audio/battle.h"
#include "audio/core.h"
#include "audio/zompot.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "core/typewriter.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/finale.h"
#include "encounters/zompot/head.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/six_souls.h"
#include "encounters/zompot/turns.h"

namespace {

const Sound& track = mus_omg_flower_pot_battle_p2;

// Seconds into the track.
constexpr double virtues_cue = 10.66;
// A retry starts here. At 30 frames a second, the 481 or so frames of playing track between
// virtues_cue and the last turn (1 + 330 + 150) also come to about 16 seconds, so changing an
// alarm in that chain shifts the turn against the music.
constexpr double fight_cue = 26.66;
constexpr double glitch_cue = 48;
constexpr double sway_cue = 69.33;

/// True once: when `due` first holds.
bool first_time(bool due, bool& seen) { return due && !std::exchange(seen, true); }

void gather_souls() {
  destroy_all<obj_all_soul>();
  for (const SoulNature& nature : six_souls) {
    // on_create hides a soul, so `visible` must be set after creation. The glide is worked out
    // from the soul's position, so it too has to wait until the soul is in place.
    obj_all_soul& freed = create_soul(nature, zompot().position() + Point{0, 10});
    freed.six_soul_goto();
    freed.visible = true;
  }
}

void proclaim(std::string text, const TypedLook& look) {
  gs().whoseTurn = WhoseTurn::omg_call;
  restore_hp();
  set_menu_text(std::move(text), by_language(100, 150), 240, look);
}

}  // namespace

void omg_flower_pot_battle_p2_player::on_create() {
  start_track(track);
  // On a retry, setting `saved` marks the virtues cue as passed; otherwise the jump to 26.66 would
  // satisfy `seconds >= virtues_cue` and start them at once. The later cues are still ahead and
  // fire as usual.
  if (gs().turn == last_turn) {
    saved = true;
    set_sound_position(track, fight_cue);
    return;
  }
  power_down();
  cage_soul();
  gather_souls();
}

void omg_flower_pot_battle_p2_player::on_step() {
  const double seconds = sound_position(track);
  if (first_time(seconds >= virtues_cue, saved)) alarm[virtue] = 1;
  if (first_time(seconds >= glitch_cue, surf_created)) create<obj_omg_surf_p2>();
  if (first_time(seconds >= sway_cue, surf_destroyed)) {
    destroy_all<obj_omg_surf_p2>();
    create<obj_omg_view_rotater>();
  }
  if (first_time(!sound_playing(track), attacked)) alarm[final_blow] = 45;
  // Brings the volume back after resume_track has set it to 0: at 0.05 a step, full gain takes 20
  // steps.
  mm_set_volume(track, approach(sound_gain(track), 1, 0.05));
}

void omg_flower_pot_battle_p2_player::on_alarm(int which) {
  switch (which) {
    case virtue: return find_virtue();
    case machine_returns:
      destroy_all<menu_text>();
      create_noise(20);
      power_up();
      alarm[resume_track] = 20;
      alarm[start_last_turn] = 170;
      break;
    case resume_track:
      mm_set_volume(track, 0);
      resume_sound(track);
      break;
    case start_last_turn:
      start_rampage();
      gs().turn = last_turn;
      enemy_turn();
      break;
    case final_blow: return strike();
  }
}

/// Six virtues, two beats of silence, and then the player's own.
void omg_flower_pot_battle_p2_player::find_virtue() {
  destroy_all<menu_text>();
  if (sentence < std::ssize(six_souls)) {
    const SoulNature& giver = six_souls[sentence];
    proclaim(tr("You found your ", "你找到了你的") + tr(giver.virtue) + tr(".", "。"),
             {.color = giver.color});
  }
  // Calls 1 to 6 show a virtue, and calls 7 and 8 only clear the text. The waits are seven of 40
  // and one of 50, so the ninth call, which falls through to the last line, comes 330 frames after
  // the first.
  if (++sentence <= 8) {
    alarm[virtue] = sentence < 8 ? 40 : 50;
    return;
  }
  proclaim(tr("At the moment,||||\r\nYou're filled with DETERMINATION.",
              "此时此刻，||||\r\n你的心中只剩下——决心。"),
           {.color = colors::red, .voice = snd_other_say});
  pause_sound(track);
  for (obj_all_soul& freed : each<obj_all_soul>()) freed.fly_away();
  alarm[machine_returns] = 120;
}

/// Seven slashes: one for each soul, with the player's in the middle.
void omg_flower_pot_battle_p2_player::strike() {
  struct Slash {
    attack::Group group_num;
    Color color;
  };
  static constexpr Slash slashes[] = {
      {attack::pole, {0, 255, 255}},      {attack::glove, {255, 160, 64}},
      {attack::pogo, {0, 0, 255}},        {attack::shovel, colors::red},
      {attack::newspaper, {128, 0, 128}}, {attack::jackbox, {0, 128, 0}},
      {attack::hoop, colors::yellow},
  };

  // The half step makes the turn differ from last_turn, so the equality test in on_create no
  // longer matches.
  gs().turn += 0.5;
  pine().go_white();
  clear_boss_turn();
  destroy_all<DriftingButton>();

  // Seven slashes 90 apart run from -270 to 270, which puts the fourth, the red shovel, at offset
  // 0. Another number of slashes needs another starting offset.
  Point place = zompot().position() + Point{-270, 50};
  for (const auto& [group_num, color] : slashes) {
    attack& slash = create<attack>(place);
    slash.group_num = group_num;
    slash.tint = color;
    place.x += 90;
  }
  mm_play(snd_attack);
  gs().damage = 9999999;
  zompot().main->alarm[0] = 45;
  start_finale(45);
}
