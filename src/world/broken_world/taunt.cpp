// What the pot has to say to a player who comes back for another try.
#include "art/world.h"
#include "audio/world.h"
#include "core/core.h"
#include "core/effects.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "encounters/zompot/zompot_battle.h"
#include "world/broken_world/broken_world.h"

namespace {

constexpr int last_checkpoint = 7;

/// The broken promise is brought up only once.
std::string pick_taunt() {
  if (read_setting(Setting::OFS) == 1) {
    write_setting(Setting::OFS, 0);
    return tr("Angry?| It was only a promise.", "生气啦？|不就是说话没算数嘛。");
  }
  if (read_setting(Setting::OFT) >= last_checkpoint) {
    return tr("Six helpers,| and what can you do?", "六个帮手，|你又能怎样？");
  }
  return tr("Told you.| Always here, waiting.", "说过了，|我永远在这儿等你。");
}

class obj_OMG_flower_pot_tip : public Kind<obj_OMG_flower_pot_tip> {
  enum Alarm { crackle, enter_battle };

  void on_create() override {
    sprite = spr_OMG_flower_pot_tip;
    gs().whoseTurn = WhoseTurn::dialog_nk;
    set_menu_text(pick_taunt(), by_language(100, 150), 240, {.voice = snd_flower_pot_say1});
    alarm[crackle] = 80;
    prepare_final_battle();
  }

  void on_alarm(int which) override {
    if (which == crackle) {
      destroy_all<menu_text>();
      create_noise(20);
      alarm[enter_battle] = 20;
    } else {
      destroy_all<obj_noise>();  // left behind, it would hiss on into the battle
      go_to_room(Room::omg_flower_pot_battle);
    }
  }
};

}  // namespace

void build_omg_flower_pot_tip() { create<obj_OMG_flower_pot_tip>(320, 124); }
