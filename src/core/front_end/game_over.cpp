/*
 * Runs the game-over screen and the re-entry into the saved room. The screen comes out of black,
 * takes a choice between two entries, and fades back to black before acting on it. Both ways out
 * restore full HP and clear `die`, but only a retry loads the save and keeps the walker.
 */
#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"
#include "core/effects/screen_cover.h"
#include "core/front_end/front_end.h"
#include "core/front_end/tomb.h"
#include "core/room_table.h"
#include "core/save_file.h"
#include "core/typewriter.h"
#include "core/walker.h"

namespace {

void revive() {
  gs().hp = gs().hp_max;
  gs().die = false;
}

void try_again() {
  load_file();
  // Follows the load, so that HP is filled to the loaded maximum.
  revive();
  go_to_room(gs().room_);
  if (Walker* walker = first<Walker>()) walker->alarm[Walker::respawn] = 1;
}

void exit_to_menu() {
  destroy_all<Walker>();
  revive();
  go_to_room(Room::menu);
}

class obj_gameover : public Kind<obj_gameover> {
  void on_create() override {
    sprite = spr_gameover;
    depth = text_depth - 1;  // its cover lies over the labels
    set_scale(0);
    if (Walker* walker = first<Walker>()) walker->visible = false;
    set_menu_text_static(tr("Fate is held on by ONLY yourself!", "命运只握在你自己手里！"),
                         by_language(100, 150), 310);
    set_menu_text_static(tr(" Try again", " 再试一次"), 150, 345, {.star = false});
    set_menu_text_static(tr(" Exit to menu", " 返回标题"), 150, 380, {.star = false});
  }

  void on_step() override {
    grow();
    if (restart) {
      fade_away();
    } else if (cover_alpha > 0.01) {
      // Keys are read only once the cover is gone: twelve divisions bring it from 1 to under 0.01.
      cover_alpha /= 1.5;
    } else {
      cover_alpha = 0;
      read_keys();
    }
  }

  void grow() {
    if (scale_x >= 0.99) return set_scale(1);
    set_scale(scale_x + scale_add);
    // A fifth of the way left: the scale goes 0, 0.5, 0.6, 0.68, and snaps to 1 from 0.99.
    scale_add = (1 - scale_x) / 5;
  }

  void read_keys() {
    if (confirm_pressed()) {
      restart = true;
      // The tomb cracks only for a retry, well within the 100 steps of the fade.
      if (obj_tomb* tomb = first<obj_tomb>(); tomb && !on_exit) tomb->crack_after(30);
    } else if (key_pressed(Key::up) || key_pressed(Key::down)) {
      mm_play(snd_select);
      on_exit = !on_exit;
    }
  }

  void fade_away() {
    alpha = approach(alpha, 0, 0.01);
    cover_alpha = 1 - alpha;
    if (alpha > 0) return;
    if (on_exit) {
      exit_to_menu();
    } else {
      try_again();
    }
  }

  void on_draw() override {
    // The soul stands 17 below the top of its label: 362 for 345, 397 for 380.
    draw_sprite(spr_soul, 150, 362 + 35 * on_exit);
    cover_view(colors::black, cover_alpha);
    // Drawn after the cover, so the title is not darkened by it and fades through its own alpha.
    draw_self();
  }

  double scale_add = 0.5;
  double cover_alpha = 1;
  bool on_exit = false;  // the cursor is on the second entry
  bool restart = false;  // the player has chosen
};

}  // namespace

void build_game_over() {
  create<obj_tomb>(320, 480);  // clear of the last label
  create<obj_gameover>(320, 160);
  gs().whoseTurn = WhoseTurn::dialog_nk;
  mm_play(snd_lose);
}

void build_black_room() {
  // The saved room has just run for one frame, and is about to start its music a second time.
  mm_stop_all();
  if (Walker* walker = first<Walker>()) {
    walker->move_to(spawn_point(gs().room_));
    walker->move_direction = Facing::down;
    walker->visible = true;
  }
  gs().whoseTurn = WhoseTurn::walking;
  // The walker is placed and shown before this, and the room is entered with walking already
  // allowed.
  go_to_room(gs().room_);
}
