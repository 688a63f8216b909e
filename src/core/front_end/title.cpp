/*
 * Runs the title from the logo's rise to the start of play. obj_save is a state machine: on_step
 * hands each frame to the current state, while alarms carry the logo's rise, the fades of the
 * cover and the delayed steps of a reset or a new game. One flag locks out confirm and cancel
 * while a choice is carried out, and is released when a page has finished fading or the language
 * has changed. Start and Reset meet in the monologue, after which come the tomb and a fresh save.
 */
#include <optional>

#include "art/core.h"
#include "audio/sounds.h"
#include "core/core.h"
#include "core/effects.h"
#include "core/front_end/carousel.h"
#include "core/front_end/front_end.h"
#include "core/front_end/reset_spin.h"
#include "core/front_end/title_menu.h"
#include "core/front_end/title_texts.h"
#include "core/front_end/tomb.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "core/walker.h"
#include "runtime/files.h"

namespace {

Sound route_music() {
  if (!save_exists()) return mus_menu_ne;
  // PE is asked first, so it decides the music if both flags are set.
  const SaveSummary summary = load_save_data();
  return summary.PE ? mus_menu_pe : summary.GE ? mus_menu_ge : mus_menu_ne;
}

enum class SavedView { gate, roof };  // the frames of spr_save_bg

void write_save_picture(SavedView saved) {
  replace_save_picture([&](const std::string& file) {
    save_picture(
        file, [&] { draw_sprite(spr_save_bg, 320, 240, {.frame = static_cast<double>(saved)}); });
  });
}

void start_new_game() {
  // Assigning through player() replaces just the PlayerRecord part. The other fields of game_state
  // keep their values.
  gs().player() = new_game_defaults();
  save_file();
  write_save_picture(SavedView::gate);
  start_play();
}

void start_replay(Card card) {
  if (card == Card::ending) {
    start_play_clock();
    return go_to_room(Room::ge_ending);
  }
  save_replay_preset(card);
  if (card == Card::peashooter) {
    write_save_picture(SavedView::roof);
  } else {
    // A picture left on disk would belong to the game that the preset has just replaced, and the
    // menu would show it behind the new save.
    remove_file(save_picture_file());
  }
  const bool opens_in_battle =
      card == Card::sunflower || card == Card::fume || card == Card::marigold;
  start_play().visible = !opens_in_battle;
}

/// The title. Its place is the logo's, and its alpha that of the logo and of the black cover over
/// the menu.
class obj_save : public Kind<obj_save> {
  enum class State { logo, menu, resetting, monologue, about, battles };
  enum Alarm { resume, erase, show_tomb, new_game, cover, uncover, music, logo_intro };

  void on_create() override {
    sprite = spr_title_logo;
    gs().mobile = true;
    mm_play(snd_title);
    alarm[music] = 20;
    alarm[logo_intro] = 20;
    ico = create<obj_save_ico>();
    mus_menu = route_music();
  }

  void on_alarm(int which) override {
    switch (which) {
      case music:
        set_sound_pitch(mus_menu, 0);  // where Reset winds it up from
        return mm_play(mus_menu);
      case logo_intro: return raise_logo();
      case cover: return fade_cover(1, cover);
      case uncover: return fade_cover(0, uncover);
      case resume:
        mm_stop(mus_menu);
        load_file();
        start_play();
        return;
      case erase: return erase_progress();
      case show_tomb:
        create<obj_tomb>(320, 470).appear_and_burst();
        alarm[new_game] = 90;
        return;
      case new_game: return start_new_game();
    }
  }

  void on_step() override {
    ++timer;
    switch (state) {
      case State::menu: return run_menu();
      case State::resetting:
        // The call is true in a single frame, so the alarm is armed once and not pushed back while
        // the static plays.
        if (spin->step()) alarm[erase] = ResetSpin::static_frames;
        return;
      case State::about: return close_page_on_cancel();
      // Cancel comes first: it sets sure, so a confirm in the same frame starts no battle.
      case State::battles: close_page_on_cancel(); return run_carousel();
      default: return;
    }
  }

  // Covers a quarter of the remaining way in each frame, rounded up: from 240 the logo goes to
  // 205, then 178, then 158. Rounding up makes the last steps 1 pixel each, so it lands on 100
  // exactly. The cover then fades in about 20 frames, and the menu takes keys only after that.
  void raise_logo() {
    if (y > 100.5) {
      y -= std::ceil((y - 100) / 4);
    } else if (alpha > 0) {
      alpha = approach(alpha, 0, 0.05);
      ico->panning = true;
    } else {
      state = State::menu;
      return;
    }
    alarm[logo_intro] = 1;
  }

  void run_menu() {
    ico->move_cursor();
    if (sure || !confirm_pressed()) return;
    mm_play(snd_choose);
    sure = true;
    switch (ico->chosen()) {
      case TitleEntry::full_battles: carousel = {}; return open_page(State::battles);
      case TitleEntry::start: return begin_monologue();
      case TitleEntry::resume: alarm[resume] = 1; return;
      case TitleEntry::reset:
        state = State::resetting;
        spin.emplace(mus_menu);
        return;
      case TitleEntry::english: return switch_language();
      case TitleEntry::about: return open_page(State::about);
      case TitleEntry::quit: return quit_game();
    }
  }

  void switch_language() {
    gs().english = !gs().english;
    store_language();
    ico->save_text();
    sure = false;
  }

  void open_page(State page) {
    state = page;
    alarm[cover] = 1;
  }

  void close_page_on_cancel() {
    if (sure || !cancel_pressed()) return;
    mm_play(snd_select);
    sure = true;
    alarm[uncover] = 1;
  }

  // Rearms the alarm that called it until the target is reached, about ten frames for a full fade.
  // Only uncovering changes the state, since open_page has already set it.
  void fade_cover(double target, Alarm again) {
    alpha = approach(alpha, target, 0.1);
    if (alpha != target) {
      alarm[again] = 1;
      return;
    }
    sure = false;
    if (again == uncover) state = State::menu;
  }

  void run_carousel() {
    if (sure || !confirm_pressed()) return carousel.step();
    carousel.stop_sliding();
    mm_play(snd_choose);
    // This card has no preset, so the page just stays open. sure is still false here, and the
    // player can go on choosing.
    if (carousel.selected() == Card::zompot) return;
    mm_stop(mus_menu);
    start_replay(carousel.selected());
  }

  void erase_progress() {
    delete_save();
    delete_settings();
    // The language lives on in the running game and is written back here. Both writes must follow
    // delete_settings(), or they would be lost with the rest.
    store_language();
    write_setting(Setting::INTRO, 1);
    mm_stop_all();
    destroy_all<obj_noise>();
    begin_monologue();
  }

  void begin_monologue() {
    mm_stop(mus_menu);
    state = State::monologue;
    const std::string text = start_text();
    set_menu_text(text, by_language(40, 75), 40, {.star = false});
    alarm[show_tomb] = by_language(auto_advance_time(text, 30), chinese_auto_advance_time(text));
  }

  void on_draw() override {
    // Start arrives here with the cover faded out, so the monologue blacks out the menu without
    // regard to alpha.
    if (state == State::monologue) return cover_view(colors::black);
    cover_view(colors::black, alpha);
    draw_sprite(sprite, x + 2, y + 2, {.tint = colors::black, .alpha = 0.6});
    draw_self();
    if (state == State::battles) carousel.draw(alpha, timer);
    if (state == State::about) {
      draw_text(box_font(), about_text(), 25, 170,
                {.fill = colors::interface_green, .alpha = alpha, .line_height = 35});
    }
  }

  State state = State::logo;
  bool sure = false;  // a choice is being carried out, so confirm and cancel wait
  int timer = 0;
  Sound mus_menu;
  Ref<obj_save_ico> ico;
  Carousel carousel;
  std::optional<ResetSpin> spin;
};

}  // namespace

void build_menu() {
  create<obj_save>(320, 240);
  gs().whoseTurn = WhoseTurn::dialog_nk;
  mm_play(snd_title);
}
