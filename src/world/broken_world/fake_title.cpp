// The pot's own title menu, where both ways lead to the same place. It stands in the broken world
// when the player comes in from the broken slide, as the real title follows the real intro.
#include "art/world.h"
#include "audio/sounds.h"
#include "core/core.h"
#include "core/save_file.h"
#include "core/typewriter.h"
#include "core/walker.h"
#include "runtime/files.h"
#include "world/broken_world/broken_world.h"

namespace {

class obj_flower_pot_save : public Kind<obj_flower_pot_save> {
  enum Alarm { relabel, resume };

  void on_create() override {
    sprite = spr_flower_pot_save;
    gs().whoseTurn = WhoseTurn::dialog_nk;
    set_menu_text_static(
        tr("POT    LV99   11:45:14\r\nBroken World", "花盆    LV99   11:45:14\r\n破碎的世界"), 150,
        100, {.star = false});
    label_options("english_version");
  }

  void on_step() override {
    if (key_pressed(Key::left) || key_pressed(Key::right)) {
      mm_play(snd_select);
      option = 1 - option;
      alarm[relabel] = 1;
    }
    if (confirm_pressed()) {
      mm_play(snd_choose);
      alarm[resume] = 1;
    }
  }

  void on_alarm(int which) override {
    if (which == relabel) return label_options("english_mode");
    save_file();
    start_play();
  }

  /// In English the labels stand further left while the working folder holds the marker file.
  void label_options(std::string_view marker) {
    const double left = gs().english && file_exists(working_file(marker)) ? 160 : 175;
    for (int side = 0; side < 2; ++side) {
      labels[side].destroy();
      labels[side] = set_menu_text_static(
          tr("Continue", "继续"), left + 200 * side, 175,
          {.star = false, .color = side == option ? colors::yellow : colors::interface_green});
    }
  }

  int option = 0;
  Ref<menu_text_static> labels[2];
};

/// Goes along from the broken slide into the next room, and is gone from any other.
class FakeTitleAhead : public Kind<FakeTitleAhead> {
  void on_create() override { persistent = true; }
  void on_step() override {
    if (current_room() != Room::flower_pot_tale) destroy();
  }
};

}  // namespace

void promise_fake_title() { create<FakeTitleAhead>(); }

void place_promised_fake_title() {
  if (!exists<FakeTitleAhead>()) return;
  destroy_all<FakeTitleAhead>();
  create<obj_flower_pot_save>();
}
