/*
 * Runs a save point as a script: its lines, then a box that offers to save, then the result, which
 * stays until confirm is pressed. The closing cue raises open_box, the save and cancel alarms
 * answer the choice, and a finished save sets a flag that on_step watches. The box, its labels and
 * the halo are free functions that need no save point.
 */
#include "world/save_point.h"

#include "art/world.h"
#include "audio/sounds.h"
#include "core/core.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "runtime/files.h"
#include "runtime/surface.h"
#include "world/figure.h"
#include "world/heart.h"

namespace {

// From the view's corner.
constexpr BoxEdges save_box{120, 520, 135, 345};
constexpr Point summary_place{160, 155};
constexpr Point options_place{160, 260};

void label(const std::string& text, Point place, Color color) {
  const auto [x, y] = view().corner() + place;
  set_menu_text_static(text, x, y, {.star = false, .color = color});
}

/// The screen is photographed before any box opens, and the picture kept until the player decides.
std::string pending_picture() { return temporary_file("SAVE.png"); }

}  // namespace

void show_save_box() {
  gs().whoseTurn = WhoseTurn::dialog_nk;
  slide_box_in_view(save_box);
  label(load_save_data().save_box_text(), summary_place, colors::interface_green);
  show_options(tr("  Save", "　保存"), tr("  Cannel", "　取消"), view().corner() + options_place);
}

void show_save_result(const std::string& summary, const std::string& result, Color color) {
  destroy_all<menu_text_static>();
  label(summary, summary_place, color);
  label(result, options_place, color);
}

void draw_save_glow(Point place, int timer) {
  // One pulse takes 40 frames. At timer 10 the sine is 1, for a radius of 15 and an alpha of 0.5;
  // at 30 it is -1, for 5 and 0.1.
  const double pulse = std::sin(pi * timer / 20);
  fill_circle(place, 10 + 5 * pulse, {255, 244, 152}, 0.3 + 0.2 * pulse);
}

void place_save_point(Point place, const std::vector<std::string>& sentences) {
  create<obj_save_point>(place).write(sentences);
}

void obj_save_point::write(const std::vector<std::string>& sentences) {
  // A second call replaces the lines. With no sentences only the cue remains, and the reading goes
  // straight to the save box.
  sentence_list.clear();
  for (const std::string& text : sentences) sentence_list.push_back({.text = text});
  sentence_list.push_back(cue(&obj_save_point::offer_save));
}

void obj_save_point::on_create() {
  obj_sign::on_create();
  sprite = spr_save_point;
  frame_speed = 0.2;
  write({});
}

void obj_save_point::on_alarm(int which) {
  switch (which) {
    case show_entry:
      if (sentence_cnt == 0) {
        mm_play(snd_eat);
        // Has to stay ahead of obj_sign::on_alarm, which plays the entry. Later entries skip it,
        // and close sets sentence_cnt back to 0 for the next reading.
        save_picture(pending_picture(), redraw_screen);
      }
      obj_sign::on_alarm(which);
      break;
    case type_line:
      // The alarm carries no text, so it is looked up again. sentence_cnt still points at the
      // entry that say was given, as only a confirmed line moves it on.
      type(sentence_list.at(sentence_cnt).text, Point{gs().left, gs().top} + band_text);
      break;
    case open_box:
      show_save_box();
      open_choice(*this, view().corner() + Point{175, by_language(279.0, 277.0)});
      break;
    case save: save_game(); break;
    case cancel:
      mm_play(snd_choose);
      close_choice();
      close();
      break;
  }
}

void obj_save_point::say(const Entry&) {
  open_band(sentence_cnt == 0 ? DialogBand::ordinary : DialogBand::tall);
  alarm[type_line] = 3;
}

void obj_save_point::save_game() {
  close_choice();
  // HP and room are set before save_file, so that the save holds them.
  gs().hp = gs().hp_max;
  gs().room_ = current_room();
  mm_play(snd_save);
  save_file();
  // Copied only now, so cancelling leaves the earlier picture in place.
  replace_save_picture([](const std::string& file) { copy_file_over(pending_picture(), file); });
  show_save_result(load_save_data().save_box_text(), tr("File saved.", "已存档。"), colors::yellow);
  saved = true;
}

void obj_save_point::on_step() {
  // Runs before close frees the walker; afterwards, the same press could address the save point
  // again.
  obj_sign::on_step();
  depth = depth_by_walker(y);
  if (saved && confirm_pressed()) {
    saved = false;
    destroy_all<menu_text_static>();
    close();
  }
}

void obj_save_point::on_draw() {
  draw_self();
  draw_save_glow(position(), ++timer);
}
