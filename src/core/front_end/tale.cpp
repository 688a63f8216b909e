/*
 * Shows the opening slides in turn, driven by three alarms. Telling a slide puts up its words and
 * sets the fade-out 280 frames ahead; once the picture is dark the page turns, which steps the
 * frame and arms the next words and the fade-in together. Holding confirm, or reaching the end of
 * the list, sets skip, and on_step then leaves the room when the picture is dark.
 */
#include <array>

#include "art/core.h"
#include "audio/sounds.h"
#include "core/core.h"
#include "core/front_end/front_end.h"
#include "core/typewriter.h"

namespace {

// One for each frame of spr_tale. The last two slides need no words.
// clang-format off
constexpr std::array<Bilingual, 9> sentences = {{
    {"Year 40 before the Wall,||\r\na plague broke out|| that woke the dead.|||\r\n"
     "Two scientists lived through it,||\r\nand sowed one garden for us all.",
     "筑墙前第四十年，||\r\n一场瘟疫爆发，|连死者都被唤醒。|||\r\n"
     "有两位科学家挺了过来，||\r\n为我们所有人种下了一座花园。"},
    {"Each dusk the buried got up\r\nto water the beds,|||\r\nand the plants hung out lanterns\r\n"
     "so that nobody would trip\r\nand lose an arm.",
     "每到黄昏，|长眠者起身浇水，|||\r\n草木便挂起灯笼，||\r\n免得谁摔掉了胳膊。"},
    {"Then came a summer without rain.|||||\r\nIt came down to one can of water,||\r\n"
     "and two hands on the handle.",
     "后来，|一整个夏天没有下雨。|||||\r\n水只剩下最后一壶，||\r\n壶把上却有两只手。"},
    {"The plants built a wall.|||||\r\nThe buried were sent to the marsh||\r\n"
     "and told to sleep for good.",
     "草木筑起了高墙。|||||\r\n长眠者被赶进沼泽，||\r\n从此不许再醒来。"},
    {"One pot stayed empty.|||||\r\nA gardener had promised it a seed,||\r\n"
     "and the gardener was outside.",
     "有一只花盆一直空着。|||||\r\n园丁答应过给它一粒种子，||\r\n可园丁被关在了墙外。"},
    {"        Year 99 of the Wall|||||\r\n              Tuskmere",
     "        筑墙后第九十九年|||||\r\n              獠牙泽"},
    {"Nothing in that marsh\r\nwas ever meant to wake.|||||\r\nBut somebody small||\r\n"
     "had not been listening.",
     "沼泽里的一切，\r\n本该永远睡下去。|||||\r\n可是有个小家伙，||\r\n当时没认真听。"},
    {"", ""},
    {"", ""},
}};
// clang-format on

/// The opening slides. Its frame is the slide that is showing.
class obj_tale : public Kind<obj_tale> {
  enum Alarm { tell, fade_in, fade_out };
  static constexpr double fade_step = 0.05;

  void on_create() override {
    sprite = spr_tale;
    alarm[tell] = 1;
  }

  void on_alarm(int which) override {
    switch (which) {
      case tell: return tell_slide();
      case fade_in:
        // One more fade_in is still pending when alpha reaches 1. The test of skip keeps it from
        // working against a closing fade.
        if (skip || alpha >= 1) return;
        alpha = approach(alpha, 1, fade_step);
        alarm[fade_in] = 1;
        return;
      case fade_out:
        if (alpha <= 0) return turn_page();
        alpha = approach(alpha, 0, fade_step);
        alarm[fade_out] = 1;
        return;
    }
  }

  void tell_slide() {
    gs().whoseTurn = WhoseTurn::dialog_nk;
    gs().keepXPressing = true;
    set_menu_text(tr(sentences.at(sentence++)), by_language(70, 100), by_language(270, 300),
                  {.star = false});
    alarm[fade_out] = 280;
  }

  void turn_page() {
    // The counter is already one past the slide just shown, so 9 means that the last one is done.
    // Returning here also keeps at() in tell_slide within the list.
    if (sentence == sentences.size()) {
      skip = true;
      return;
    }
    ++frame;
    destroy_all<menu_text>();
    alarm[tell] = 1;
    alarm[fade_in] = 1;
  }

  void on_step() override {
    // Asking for full alpha makes a confirm held during a fade wait, and stops this branch from
    // running again once the closing fade has begun.
    if (confirm_held() && alpha >= 1) {
      destroy_all<menu_text>();
      skip = true;
      alarm[tell] = 0;
      alarm[fade_out] = 1;
    }
    if (skip && alpha <= 0) {
      mm_stop(mus_tale);
      go_to_next_room();
    }
  }

  std::size_t sentence = 0;  // the next to tell
  bool skip = false;         // the tale is ending
};

}  // namespace

void build_tale() {
  create<obj_tale>();
  gs().debug = false;
  mm_play(mus_tale);
}
