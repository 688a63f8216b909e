/*
 * Replaces the game over in this battle with a second try. A death shows the refusal, fades, loads
 * the save and re-enters the room with the turn and items that set_checkpoint last stored.
 */
#include "encounters/marigold/checkpoint.h"

#include "audio/core.h"
#include "core/core.h"
#include "core/death.h"
#include "core/effects.h"
#include "core/save_file.h"
#include "core/typewriter.h"

namespace {

class marigold_refusal : public Kind<marigold_refusal, DeathEnding> {
  enum Alarm { fade, retry };

  void take_over(soul_break_objects& heart) override {
    mm_play(snd_break);
    heart.frame = soul_break_objects::mended;
    gs().whoseTurn = WhoseTurn::dialog_nk;
    set_menu_text(tr("But it refused.", "可是它不肯碎。"), by_language(100, 150), 150);
    gs().die = false;
    alarm[fade] = 45;
  }

  void on_alarm(int which) override {
    if (which == fade) {
      create<black6>(320, 240);
      load_file();
      alarm[retry] = 100;
    } else {
      // The checkpoint stores the turn plus one, so that 0 can mean none: turn 4 is kept as 5 and
      // resumed as 4, and 0 gives turn 0. This comes after load_file, so nothing loaded can
      // replace it.
      gs().turn = std::max(gs().turn_live - 1, 0);
      gs().item_list = gs().item_live;
      go_to_room(Room::marigold_pe_battle);
    }
  }
};

}  // namespace

void refuse_deaths() {
  gs().cur_room = Room::marigold_pe_battle;
  end_deaths_with<marigold_refusal>(Room::marigold_pe_battle);
}

void set_checkpoint() {
  gs().turn_live = static_cast<int>(gs().turn) + 1;
  gs().item_live = gs().item_list;
}

bool past_the_overture() { return gs().turn_live > 0; }
