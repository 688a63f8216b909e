/*
 * Types text one character at a time and shows still labels. set_menu_text() puts the whole string
 * and the count of characters left into the game state; the alarm of menu_text lowers that count
 * to 0, which menu_text_done() reads as finished. String and count are shared, so one text can be
 * typed at a time. Texts and labels destroy themselves in a step whose state does not keep them.
 */
#include "core/typewriter.h"

#include <algorithm>

#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"

namespace {

template <class Star>
Star& place_star_before(Instance& text) {
  auto& star = create<Star>(text.x - 40, text.y);
  star.text = text;
  star.depth = text.depth;
  return star;
}

bool keeps_typed_text(WhoseTurn state) {
  using enum WhoseTurn;
  return state == dialog || state == dialog_nk || state == me || state == won || state == omg_call;
}

bool keeps_labels(WhoseTurn state) {
  using enum WhoseTurn;
  constexpr WhoseTurn states[] = {bag,    bag_item,  bag_item_option, bag_state, bag_phone,
                                  dialog, dialog_nk, name_fight,      name_act,  act,
                                  item,   mercy};
  return std::ranges::count(states, state) > 0;
}

int count_pauses(std::string_view text) {
  return static_cast<int>(std::ranges::count(text, pause_mark));
}

}  // namespace

void TextStar::on_end_step() {
  // The text may change depth after the star was made, and may be gone by now.
  if (text) depth = text->depth;
}

void menu_text_star::on_draw() {
  if (shown()) draw_text(box_font(), "*", x, y, {.fill = color});
}

void menu_text_static_star::on_draw() {
  if (shown()) draw_sprite(spr_menu_text_static_star, x, y);
}

void menu_text::on_create() {
  depth = text_depth;
  star = place_star_before<menu_text_star>(*this);
  snd = snd_text;
  slow = current_room() == Room::menu;
  alarm[type_next] = 2;
}

void menu_text::on_alarm(int) {
  game_state& game = gs();
  // Returning without setting the alarm again is what ends the typing, also after complete().
  if (game.menu_text_index <= 0) return;
  // With 10 characters and 7 left, 3 are done, so the one at index 3 comes next.
  const int typed = std::max(0, count_characters(game.menu_text_string) - game.menu_text_index);
  const std::string_view character = characters(game.menu_text_string, typed, 1);
  --game.menu_text_index;

  // A pause mark uses up one count but adds nothing to the shown text.
  if (character.starts_with(pause_mark)) {
    alarm[type_next] = pause_frames;
    return;
  }
  cur_menu_text_char += character;
  if (character != " ") mm_play(snd);
  alarm[type_next] = game.english && !slow ? 1 : 2;
}

void menu_text::complete() {
  cur_menu_text_char = gs().menu_text_string;
  gs().menu_text_index = 0;
}

void menu_text::on_step() {
  const WhoseTurn state = gs().whoseTurn;
  // dialog_nk keeps the text but is not listed here, so the cancel key does not complete it there.
  const bool may_hurry = state == WhoseTurn::me || state == WhoseTurn::dialog;
  if (may_hurry && cancel_pressed() && !gs().keepXPressing) complete();
  if (!keeps_typed_text(state)) destroy();
}

void menu_text::on_draw() {
  // complete() copies the string with its pause marks, so they are stripped here.
  draw_text(box_font(), without_pauses(cur_menu_text_char), x, y,
            {.fill = color, .line_height = by_language(30.0, 0.0)});
}

void menu_text_static::on_create() {
  depth = text_depth;
  star = place_star_before<menu_text_static_star>(*this);
}

void menu_text_static::on_step() {
  if (!keeps_labels(gs().whoseTurn)) destroy();
}

void menu_text_static::on_draw() {
  const std::string text = without_pauses(menu_text_static_string);
  const double line_height = by_language(35.0, 0.0);
  // Drawn first, so that the text covers it.
  if (shadow) {
    draw_text(box_font(), text, x + 2, y + 2,
              {.fill = colors::black, .alpha = 0.6, .line_height = line_height});
  }
  draw_text(box_font(), text, x, y, {.fill = color, .line_height = line_height});
}

menu_text& set_menu_text(std::string text, double x, double y, const TypedLook& look) {
  // Counted before the move, which leaves text unspecified.
  gs().menu_text_index = count_characters(text);
  gs().menu_text_string = std::move(text);
  auto& typed = create<menu_text>(x, y);
  // The star takes its colour before the next line may destroy it.
  typed.color = typed.star->color = look.color;
  if (!look.star) typed.star.destroy();
  if (look.voice) typed.snd = look.voice;
  return typed;
}

menu_text_static& set_menu_text_static(std::string text, double x, double y,
                                       const LabelLook& look) {
  auto& label = create<menu_text_static>(x, y);
  label.menu_text_static_string = std::move(text);
  if (!look.star) label.star.destroy();
  label.color = look.color;
  label.shadow = look.shadow;
  return label;
}

menu_text& type_in_box(std::string text, const TypedLook& look) {
  return set_menu_text(std::move(text), gs().left + 66, gs().top + 17, look);
}

bool menu_text_done() { return gs().menu_text_index <= 0; }

std::string without_pauses(std::string_view text) {
  std::string shown(text);
  std::erase(shown, pause_mark);
  return shown;
}

int auto_advance_time(std::string_view text, int linger) {
  // 10 characters with one pause among them and a linger of 30 give 20 + 4 + 30 = 54.
  return 2 * count_characters(text) + 4 * count_pauses(text) + linger;
}

int chinese_auto_advance_time(std::string_view text) {
  return count_characters(text) + 5 * count_pauses(text) + 42;
}
