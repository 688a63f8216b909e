// The Undying Cactus's battle: its room, her few words, and where it departs from the plain rules.
#include "encounters/cactus/cactus_battle.h"

#include "art/cactus.h"
#include "audio/cactus.h"
#include "audio/core.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/cactus/attacks.h"
#include "encounters/cactus/cactus.h"
#include "runtime/particles.h"

namespace {

constexpr int second_wind_turn = 8;
constexpr int last_turn = 10;

// Each drop falls from the top edge for 50 frames at 15 to 20 pixels a frame, 750 to 1000 pixels
// in all, and fades out on the way.
class obj_rain : public Kind<obj_rain, ParticleSystem> {
  void on_create() override {
    depth = -1;
    const ParticleType drop{.sprite = spr_rain,
                            .life = {50},
                            .speed = {15, 20},
                            .heading = {270},
                            .birth_alpha = 0.6,
                            .death_alpha = 0};
    stream(drop, {0, 0, screen_width, 0}, 2);
  }
};

class cactus_ge_battle_player : public Kind<cactus_ge_battle_player> {
  void on_create() override {
    mm_stop(mus_cactus_dying);
    start_track(mus_cactus_ge_battle);
  }
};

void take_up_arms() {
  create<cactus_ge_battle_player>();
  undying_cactus().action = true;
}

// Runs through the she_attacks cue, on each of her turns from 1 to 10. On second_wind_turn the
// music is played only if it has fallen silent, so that a track still running is not started over.
void face_the_enemy() {
  if (gs().turn == second_wind_turn) {
    if (!sound_playing(mus_cactus_ge_battle)) mm_play(mus_cactus_ge_battle);
    undying_cactus().action = true;
  }
  undying_cactus().frame = UndyingCactus::blazing;
}

void flash_lance() {
  mm_play(snd_sword);
  create<black5>(320, 240);
}

// Releases keep first, because while it is set stir_dust holds dust_cnt at 2 or less and she would
// not come apart. The battle is won here, at the end of the script, and not when her hp runs out.
void let_go() {
  undying_cactus().keep = false;
  win_battle(undying_cactus());
  undying_cactus().death = true;
  exit_to_overworld(50);
}

// Turn 0 and last_turn have words; turns 1 to 9 hold her attack cue alone. The last turn's lines
// go on after the attack and lead to let_go.
Script cactus_script() {
  using enum UndyingCactus::Face;
  const Cue she_attacks = enemy_turn_cue(face_the_enemy);

  // clang-format off
  Script script{
    {0, {
      line(blazing, "This bridge is closed.|| I am the gate.",
           "此桥不通。||\n我就是门。"),
      my_turn_cue(take_up_arms),
    }},
    {last_turn, {
      line(weary, "Hah...| No piece left that's big enough to root.",
           "哈……|\n碎成这样，\n再也生不了根了。"),
      line(weary, "All my life I waited for a rain like that.| And it's over.",
           "那样的一场雨，\n我等了一辈子。|\n就这么停了。"),
      cue("#w", 1, flash_lance),
      line(blazing, "No matter.| I still have my spines.| Have them ALL.",
           "无妨。|\n我还有一身的刺。|\n全都给你！"),
      she_attacks,
      mark(last_words),
      line(weary, "That was everything.| Huh.| I have never felt so light.",
           "一点不剩了。|\n呵，|这辈子\n从没这么轻过。"),
      line(weary, "You think I lost?| I was never trying to win.",
           "你以为我输了？|\n我本来就没想赢。"),
      line(weary, "I was counting.| Nine hundred steps to town, on legs like his.",
           "我一直在数。|\n凭他那两条小短腿，\n到镇上要九百步。"),
      line(weary, "He's there by now.| And the watchman is up all night.",
           "这会儿，他到了。|\n而守夜的那位，\n整夜都醒着。"),
      line(at_peace, "There, over the water...| Silly child.| I told you not to glow.",
           "水那边，亮了……|\n傻孩子。|\n不是叫你别发光吗。", 20),
      waiting_cue("#d", let_go),
    }},
  };
  // clang-format on
  for (int turn = 1; turn < last_turn; ++turn) script[turn] = {she_attacks};
  return script;
}

class cactus_encounter : public Kind<cactus_encounter, Encounter> {
  void on_create() override {
    introduce(place_undying_cactus());
    create<cactus_attack>();
    dialog_resume(30);
  }

  Script script() override { return cactus_script(); }

  std::string flavour_line() const override {
    if (gs().turn > 0) return tr("The rain is pouring down...", "大雨倾盆而下……");
    return tr("The mist dissipated,\r\nthe true hero is in front of\r\nyou.",
              "迷雾散去，\r\n真正的英雄就站在你面前。");
  }

  void on_my_turn() override {
    // The player's turn comes round again and again, and a second obj_rain would double the drops.
    if (!exists<obj_rain>()) create<obj_rain>();
  }

  void on_result_closed() override { item_attack(); }
  void on_spare_refused() override { item_attack(); }
  void counter_attack() override { the<cactus_attack>().counter_attack(); }

  void adjust_damage(enemy_record& target) override {
    gs().damage += random_int(400, 600);
    if (gs().turn != last_turn - 1) return;
    // Replaces the sum above, so the blow of turn 9 is enough whatever hp she has left, even with
    // def taken off it: for 3000 hp and 70 def it is 3070. Rounding up keeps a fraction of hp from
    // being left over.
    gs().damage = static_cast<int>(std::ceil(target.hp + target.def));
    mm_stop(mus_cactus_ge_battle);
    undying_cactus().falter();
  }

  void after_drain(enemy_record& target) override {
    // Once her hp is gone the base's handling is passed over: the rain stops and the script
    // resumes, so that she can speak and attack once more before let_go ends the battle.
    if (target.hp > 0) return Encounter::after_drain(target);
    for (obj_rain& rain : each<obj_rain>()) rain.stop_streams();
    dialog_resume(50);
  }
};

}  // namespace

void build_cactus_ge_battle() {
  place_battle_frame({.backdrop = Backdrop::fog_bridge});
  create<cactus_encounter>();
}
