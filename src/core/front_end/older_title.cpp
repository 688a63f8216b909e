// The older title. No room leads to it, but it works.
#include <optional>

#include "art/core.h"
#include "audio/core.h"
#include "core/box.h"
#include "core/core.h"
#include "core/front_end/front_end.h"
#include "core/front_end/reset_spin.h"
#include "core/front_end/title_texts.h"
#include "core/save_file.h"
#include "core/scenery.h"
#include "core/settings.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "core/walker.h"

namespace {

/// The summary on two lines: a third would run into the entries.
std::string summary_text(const SaveSummary& summary) {
  // Turns the last of several breaks into a space, so "a\r\nb\r\nc" becomes "a\r\nb c". With one
  // break or none, both searches give the same result and the text is left alone.
  std::string text = summary.save_box_text();
  const std::size_t last_break = text.rfind("\r\n");
  if (last_break != text.find("\r\n")) text.replace(last_break, 2, 1, ' ');
  return text;
}

/// No gold, and the routes and story flags stay as they are.
void start_older_new_game() {
  // The kept values are copied out of the current state before the whole record is replaced.
  // Saving comes after that, so the file holds the new game when play starts.
  PlayerRecord player = new_game_defaults();
  player.gold = 0;
  player.pe = gs().pe;
  player.ge = gs().ge;
  player.flag = gs().flag;
  gs().player() = player;
  save_file();
  start_play();
}

class obj_save___ : public Kind<obj_save___> {
  enum Alarm { relabel, resume, erase, new_game };

  void on_create() override {
    gs().whoseTurn = WhoseTurn::dialog_nk;
    if (save_exists()) {
      show_menu();
    } else {
      begin_monologue();
    }
  }

  // Only called with a save present, since the summary, the entries and the choice of music all
  // depend on it.
  void show_menu() {
    const SaveSummary summary = load_save_data();
    // Under the box, which stands where the logo does on the title.
    place_scenery(spr_title_logo, 320, 330, 10);
    create<box>();
    set_box(110, 530, 80, 226);
    set_menu_text_static(summary_text(summary), 150, 100, {.star = false});
    make_entries();
    track = load_sound(summary.GE ? "music/menu_ge.ogg" : "music/menu_ne.ogg");
    set_sound_pitch(track, 1);
    mm_play(track);
  }

  void begin_monologue() {
    in_monologue = true;
    const std::string text = older_start_text();
    set_menu_text(text, by_language(40, 75), by_language(-10, 40), {.star = false});
    // The monologue has no key to end it: this alarm, timed by the length of the text, starts the
    // new game.
    alarm[new_game] = auto_advance_time(text, 30);
  }

  // A label gets its colour when it is made, so moving the cursor replaces both labels.
  void make_entries() {
    const auto look = [](bool selected) {
      return LabelLook{.star = false, .color = selected ? colors::yellow : colors::interface_green};
    };
    continue_label.destroy();
    reset_label.destroy();
    continue_label =
        set_menu_text_static(tr("Continue", "继续"), by_language(160, 175), 175, look(!on_reset));
    reset_label =
        set_menu_text_static(tr("Reset", "重置"), by_language(360, 375), 175, look(on_reset));
  }

  void on_alarm(int which) override {
    switch (which) {
      case relabel: return make_entries();
      case resume:
        mm_stop(track);
        load_file();
        start_play();
        return;
      // Runs when the reset's static is over. Save and settings are both deleted before the
      // restart, which therefore begins without either.
      case erase:
        delete_save();
        delete_settings();
        return restart_game();
      case new_game: return start_older_new_game();
    }
  }

  void on_step() override {
    if (in_monologue) return;
    // Once a reset is confirmed, keys are no longer read, so it can't be called off. The erasing
    // waits for static_frames after the spin reports its end.
    if (spin) {
      if (spin->step()) alarm[erase] = ResetSpin::static_frames;
      return;
    }
    if (key_pressed(Key::left) || key_pressed(Key::right)) {
      mm_play(snd_select);
      // With two entries, Left and Right do the same. A confirm in this same step acts on the
      // entry just reached.
      on_reset = !on_reset;
      alarm[relabel] = 1;
    }
    if (!confirm_pressed()) return;
    mm_play(snd_choose);
    if (on_reset) {
      spin.emplace(track);
    } else {
      alarm[resume] = 1;
    }
  }

  bool in_monologue = false;
  bool on_reset = false;
  Sound track;
  Ref<menu_text_static> continue_label;
  Ref<menu_text_static> reset_label;
  std::optional<ResetSpin> spin;
};

}  // namespace

void build_save() { create<obj_save___>(); }
