/*
 * Plays a list of entries one at a time, driven by the show_entry alarm. The alarm either shows a
 * line or runs a cue: on_step moves on from a line at confirm, while a cue has to call next_entry
 * or end the script itself. Talker adds a portrait and a delayed change to a battle room.
 */
#include "world/sentence_script.h"

#include "core/core.h"
#include "core/typewriter.h"
#include "world/walker.h"

sentence_script::Entry sentence_script::line(std::string english, std::string chinese) {
  return line(0, std::move(english), std::move(chinese));
}

sentence_script::Entry sentence_script::line(int face, std::string english, std::string chinese) {
  return {.text = tr(std::move(english), std::move(chinese)), .face = face};
}

void sentence_script::on_alarm(int which) {
  if (which != show_entry) return;
  if (sentence_cnt >= std::ssize(sentence_list)) return run_out();
  gs().whoseTurn = speaking_state;
  const Entry entry = sentence_list.at(sentence_cnt);  // a copy: a cue may rewrite the list
  if (entry.action) {
    (this->*entry.action)();
  } else {
    say(entry);
  }
}

void sentence_script::say(const Entry& entry) { type(entry.text, open_band() + band_text); }

void sentence_script::type(const std::string& text, Point place, bool star) {
  set_menu_text(text, place.x, place.y, {.star = star, .voice = say_snd});
  line_shown = true;
}

void sentence_script::on_step() {
  // line_shown keeps confirm presses meant for something else, such as a choice, from moving the
  // script on.
  if (!line_shown || !confirm_pressed() || !menu_text_done()) return;
  line_shown = false;
  destroy_all<menu_text>();
  next_entry();
}

void sentence_script::next_entry(int delay) {
  ++sentence_cnt;
  alarm[show_entry] = delay;
}

void sentence_script::close() {
  close_dialog();
  // Only the position is reset. The list stays, so a sign can be read again.
  sentence_cnt = 0;
}

void Talker::on_create() {
  visible = false;
  depth = text_depth;
  alarm[show_entry] = 1;
}

void Talker::on_alarm(int which) {
  sentence_script::on_alarm(which);
  if (which == enter_battle) go_to_room(battle_room);
}

void Talker::say(const Entry& entry) {
  const Point corner = open_band();
  move_to(corner + portrait_place);
  frame = entry.face;
  visible = true;
  type(entry.text, corner + band_text_beside_portrait);
}

void Talker::step_back() {
  hide_box();
  visible = false;
}

void Talker::finish() {
  close();
  destroy();
}

void Talker::start_battle(Room battle) {
  step_back();
  walker().alarm[Walker::encounter] = 1;
  battle_room = battle;
  // The script has to live until this alarm, so it steps back here instead of finishing.
  alarm[enter_battle] = 60;
}
