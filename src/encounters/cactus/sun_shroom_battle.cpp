// The Sun Shroom's battle. He can be spared at once; a blow meant for him falls on the Cactus.
#include "encounters/cactus/sun_shroom_battle.h"

#include "audio/battle.h"
#include "audio/cactus.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/cactus/cactus.h"
#include "encounters/cactus/sun_shroom.h"

namespace {

/// In front of the HP bar too; only the slash shows through.
void fade_to_black() { create<black3>(320, 240).depth = depths::blackout - 1; }

/// Sees the scene out, and leads into her own battle.
class before_undying_player : public Kind<before_undying_player> {
 public:
  // Only arms the alarm; on_alarm() does the rest from the next frame on.
  void close_scene() { alarm[fade_out] = 1; }

 private:
  enum Alarm { fade_out, leave };

  void on_create() override {
    mm_set_volume(mus_cactus_dying, 0);
    mm_play(mus_cactus_dying);
  }

  // Works in two stages. fade_out swaps the music for wind, blackens the screen and releases the
  // waiting dialogue; leave changes the room 60 frames later, so the black is held for that long.
  void on_alarm(int which) override {
    if (which == fade_out) {
      mm_play(snd_wind);
      mm_stop(mus_cactus_dying);
      fade_to_black();
      dialog_resume(0);
      alarm[leave] = 60;
    } else {
      mm_set_volume(snd_cactus_say, 1);
      go_to_room(Room::cactus_ge_battle);
    }
  }
};

// Needs the before_undying_player that the #b cue creates, so that cue must stay ahead of #re. The
// script then waits until the fade_out alarm calls dialog_resume(0).
void refuse_to_die() {
  gs().skip = true;
  the<before_undying_player>().close_scene();
}

// The row for turn 1, played once the blow has landed. speaker<Cactus>() counts on adjust_damage()
// having placed her already. The Sun Shroom has the first line, then flees in the #r cue, whose 70
// frames leave ample room for his 20-frame fade before the #b cue starts the next part.
Row after_the_blow() {
  using enum Cactus::Face;
  // clang-format off
  return {
    cue("#box0", 1, [] { the<box>().fade_out(); }),
    line(obj_sun_shroom_battle::stricken, "C-Cactus?| Why did you...| That one was meant for ME!",
         "仙、仙人掌姐姐？|\n你怎么……|\n那一下是冲我来的呀！"),
    speaker<Cactus>(),
    line(wincing, "Told you.| Stay off the bridge after dark.",
         "跟你说过。|\n天黑了，别上桥。"),
    line(wincing, "Stop staring.| It's only sap.| I have plenty.",
         "别盯着看。|\n流点汁罢了。|\n我多的是。"),
    line(wincing, "Now run.| Wake the town.| Don't look back, and don't glow.",
         "快跑。|去叫醒镇上的人。|\n别回头，\n也别发光。"),
    cue("#r", 70, [] { sun_shroom().run_away(); }),
    cue("#b", 1, [] { create<before_undying_player>(); }),
    line(weary, "...Good.| First time he has ever done as he was told.",
         "……很好。|\n这孩子头一回\n这么听话。"),
    line(weary, "Forty years of water, I had saved up.| Look at it go.",
         "攒了四十年的水。|\n流得可真快。"),
    cue("#d", 60, [] { the<Cactus>().death = true; }),
    line(weary, "So this is wilting.|| It's very quiet.",
         "原来枯萎是这样。||\n真安静。"),
    line(weary, "I could just lie down.| Nobody would blame me.",
         "就这么躺下也行。|\n没人会怪我。"),
    line(weary, "But he has such short legs.| He isn't even off the bridge.",
         "可他的腿那么短。|\n这会儿，\n连桥都还没下呢。"),
    line(defiant, "Listen, dead thing.| Do you know how a cactus spreads?",
         "听着，死东西。|\n知道仙人掌\n是怎么长成一片的吗？"),
    line(defiant, "You break a piece off.| You leave it for dead.",
         "你把它打碎。|\n你当它死了。"),
    line(defiant, "And wherever it falls...",
         "然后，\n它落在哪里……"),
    line(defiant, "IT|| TAKES|| ROOT.",
         "就在哪里，||生||根。", 20),
    waiting_cue("#re", refuse_to_die),
  };
  // clang-format on
}

// Turns a blow at the Sun Shroom into one at the Cactus, in three steps that share the black
// screen: on_slash() puts it up, follow_through() holds the strike back, and adjust_damage()
// changes the victim and takes it down.
class sun_shroom_encounter : public Kind<sun_shroom_encounter, Encounter> {
  void on_create() override {
    introduce(create<obj_sun_shroom_battle>(320, 206));
    my_turn_in(1);
  }

  Script script() override { return {{1, after_the_blow()}}; }
  std::string flavour_line() const override { return tr("On my way.", "碍事。"); }

  void on_result_closed() override { item_attack(); }
  void on_spare_refused() override { item_attack(); }

  // Sound stops and he flinches as the black goes up. The object made by fade_to_black() stays
  // until adjust_damage() destroys it.
  void on_slash(enemy_record&) override {
    mm_stop_all();
    sun_shroom().frame = obj_sun_shroom_battle::flinching;
    fade_to_black();
  }

  // The blow hangs in the air until the screen is black.
  void follow_through() override { land_strike(51); }

  // Makes the swap out of sight. He moves from x 320 to 220, the Cactus takes over the chosen slot
  // in enemy_list, and only then is the black removed. Clearing it first could show the change.
  void adjust_damage(enemy_record&) override {
    sun_shroom().x = 220;
    gs().enemy_list.at(gs().enemy_option) = place_cactus();
    destroy_all<black3>();
    // Overwrites whatever figure was there before, so the result does not depend on the earlier
    // calculation.
    gs().damage = 9999;
  }
};

}  // namespace

// The encounter comes after the frame it plays in. Its on_create() introduces the Sun Shroom and
// asks for the player's turn one frame later.
void build_sun_shroom_battle() {
  place_battle_frame({.backdrop = Backdrop::fog_bridge});
  create<sun_shroom_encounter>();
}
