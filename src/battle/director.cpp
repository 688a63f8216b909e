/*
 * Plays the encounter's script and types the speech bubble. The `play_entry` alarm starts an
 * entry; a speech creates a `say_text`, whose destruction sets that alarm for the next entry,
 * while cues and speaker changes set it themselves. When the row for this turn is used up, the
 * enemy's turn begins. Both classes share the text and its index in the game state, and the index
 * counts the characters still to be typed.
 */
#include "battle/director.h"

#include "art/battle.h"
#include "audio/sounds.h"
#include "battle/arena.h"
#include "battle/backdrop.h"
#include "battle/encounter.h"
#include "battle/soul.h"
#include "battle/turns.h"
#include "core/core.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "core/walker.h"

namespace {

constexpr double bubble_reach = 240;

const Font& bubble_font() { return gs().english ? en_font_say : say_font; }

TextStyle bubble_style() {
  return {.fill = colors::black,
          .line_height = by_language(15.0, 19.0),
          .wrap = bubble_text_area.width()};
}

// A negative turn reads row 0, and a fraction is cut off: 1.5 reads row 1.
int current_row() { return std::max(static_cast<int>(gs().turn), 0); }

// With 10 characters and an index of 7, 3 are typed, and 3 is also the position of the next one.
int characters_typed() { return count_characters(gs().say_text_string) - gs().say_text_index; }

void return_to_overworld() {
  for (Walker& walker : each<Walker>()) {
    walker.visible = true;
    walker.alarm[Walker::come_back] = 2;
  }
  go_to_room(gs().cur_room);
}

void award_exp(int exp) {
  const int before = gs().xp;
  gs().xp += exp;
  // Searches from the top, so an award that passes the thresholds of two levels goes straight to
  // the higher one, with one sound. An award that passes none leaves `lv` alone.
  for (int lv = max_lv; lv >= 1; --lv) {
    if (exp_level(lv) > before && exp_level(lv) <= gs().xp) {
      gs().lv = lv;
      mm_play(snd_lv);
      return;
    }
  }
}

}  // namespace

void obj_dialog::on_create() {
  sprite = spr_dialog;
  // One layer behind the text, which is drawn at `depths::soul`.
  depth = depths::soul + 1;
  visible = false;
  set_box(square_box);
  gs().skip = false;
}

void obj_dialog::on_alarm(int which) {
  switch (which) {
    case play_entry: return play_next();
    case to_after_battle: return go_to_room(Room::room25);
    case to_overworld: return return_to_overworld();
  }
}

void obj_dialog::play_next() {
  view().angle = 0;
  gs().whoseTurn = WhoseTurn::none;
  soul().visible = false;
  // Runs before the script is built, so what it changes can already shape this entry. It also runs
  // on the pass that finds the row finished.
  encounter().before_entry();

  // Kept in a local because `row` refers into it, and a cue's effect runs while it is still in
  // use.
  Script script = encounter().script();
  const Row& row = script[current_row()];
  if (sentence_cnt >= std::ssize(row)) {
    visible = false;
    // The next turn's row must start from its first entry.
    sentence_cnt = 0;
    return enemy_turn();
  }
  std::visit([this](const auto& entry) { play(entry); }, row[sentence_cnt]);
}

void obj_dialog::play(const Speech& speech) {
  visible = true;
  if (speech.face != same_face) say_obj->frame = speech.face;
  set_say_text(speech.text, speech.hold);
}

void obj_dialog::play(const SpeakerChange& change) {
  visible = true;
  Instance* newcomer = first(*change.speaker);
  say_obj = newcomer ? as<Speaker>(*newcomer) : nullptr;
  dialog_resume_at(sentence_cnt + 1, 1);
}

void obj_dialog::play(const Cue& cue) {
  visible = false;
  // Set before the effect runs, so an effect that calls `dialog_resume` or `dialog_resume_at` has
  // the last word.
  dialog_resume_at(sentence_cnt + 1, cue.next_in);
  cue.effect();
}

void obj_dialog::on_step() {
  if (!visible) return;
  // Mirrors the bubble to the speaker's left when its reach would touch the screen's right edge.
  scale_x = say_obj->x + bubble_reach >= screen_width ? -1 : 1;
  // A speaker who wanders to the right must not push the bubble past the backdrop's frame.
  const SpriteInfo& bubble_sheet = sprite.info();
  const double rightmost =
      backdrop_picture.right - backdrop_rim - (bubble_sheet.width - bubble_sheet.origin_x);
  x = std::min(say_obj->x + 70 * scale_x, scale_x > 0 ? rightmost : 600.0);
  y = say_obj->y;

  say_text* bubble = first<say_text>();
  // Only a speech with no hold waits for confirm, and only once it is fully typed.
  const bool waits_for_key = bubble && bubble->time == 0 && gs().say_text_index <= 0;
  if (waits_for_key && confirm_pressed() && !gs().skip && !alarm[play_entry].pending()) {
    // The destroy handler sets up the next entry, so nothing more is needed here.
    bubble->destroy();
  }
}

void dialog_resume(int frames) { director().alarm[obj_dialog::play_entry] = frames; }

void dialog_resume_at(int entry, int frames) {
  director().sentence_cnt = entry;
  dialog_resume(frames);
}

void win_battle(const enemy_record& beaten) {
  award_exp(beaten.xp);
  mm_play(snd_dust);
  gs().whoseTurn = WhoseTurn::won;
  soul().visible = false;
  set_box(menu_box, 10);
}

void exit_to_after_battle(int frames) { director().alarm[obj_dialog::to_after_battle] = frames; }

void exit_to_overworld(int frames) { director().alarm[obj_dialog::to_overworld] = frames; }

void say_text::on_create() {
  depth = depths::soul;
  alarm[type_next] = 2;
  follow_frame();
}

void say_text::on_alarm(int which) {
  if (which == close) destroy();
  if (which == type_next && gs().say_text_index > 0) type_character();
}

void say_text::type_character() {
  const std::string_view character = characters(gs().say_text_string, characters_typed(), 1);
  --gs().say_text_index;
  --gs().menu_text_index;
  if (character.front() == pause_mark) {
    // The mark uses up its place in the count but makes no sound, and `on_draw` leaves it out.
    alarm[type_next] = pause_frames;
    return;
  }
  if (character != " ") mm_play(director().say_obj->snd);
  alarm[type_next] = by_language(1, 2);
}

void say_text::on_step() {
  // Cancel completes the text at once, but a speech with a hold cannot be hurried.
  if (cancel_pressed() && time == 0) gs().say_text_index = 0;
  // `printed` lets the closing alarm be set once; set again in every step, it would never run out.
  // A `time` of 0 leaves it off, and the bubble waits for the key.
  if (gs().say_text_index <= 0 && !printed) {
    printed = true;
    alarm[close] = time;
  }
  follow_frame();
}

void say_text::follow_frame() {
  const obj_dialog& bubble_frame = director();
  // Unmirrored, the text starts 35 pixels right of the frame's x; mirrored, 35 - 260 = 225 pixels
  // left of it.
  x = bubble_frame.x + 35 + 130 * (bubble_frame.scale_x - 1);
  y = bubble_frame.y - 30;
}

void say_text::on_draw() {
  const std::string typed = without_pauses(characters(gs().say_text_string, 0, characters_typed()));
  draw_text(bubble_font(), typed, x, y, bubble_style());
}

void say_text::on_destroy() { dialog_resume_at(director().sentence_cnt + 1, 1); }

say_text& set_say_text(std::string text, int hold) {
  // Counted before the string is moved away. Text and index must both be in place before the
  // bubble exists, as it types from them.
  gs().say_text_index = count_characters(text);
  gs().say_text_string = std::move(text);
  auto& bubble = create<say_text>();
  bubble.time = hold;
  return bubble;
}
