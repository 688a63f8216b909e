/*
 * Starts the game's lasting controllers, then settles the language before the opening slides. A
 * stored language skips the picker altogether. Otherwise the choice is stored and fades out, and
 * the disclaimer follows unless the INTRO setting says it has been shown. One alpha serves every
 * fade, and the state decides which way it moves.
 */
#include "art/core.h"
#include "audio/sounds.h"
#include "core/controllers/controllers.h"
#include "core/core.h"
#include "core/effects/screen_cover.h"
#include "core/front_end/front_end.h"
#include "core/settings.h"
#include "core/stats.h"
#include "runtime/files.h"

namespace {

// Both printed in the disclaimer and opened by C, so the text names the page that opens.
std::string guide_page() { return tr("guide/en.html", "guide/zh.html"); }

void draw_disclaimer() {
  const std::string paragraph = tr("TUSKMERE follows a long line of games\r\n"
                                   "\t\tabout dodging and talking things over.\r\n"
                                   "\t\tIts story, pictures and music are its\r\n"
                                   "\t\town. No real plant was harmed.\r\n"
                                   "\t\tPress C for the player's guide:\r\n\t\t",
                                   "《獠牙泽》受到许多弹幕与剧情游戏的启发，\r\n"
                                   "故事、画面、音乐均为原创，没有真植物受伤。\r\n"
                                   "按 C 键打开玩家指南：\r\n") +
                                guide_page();
  const std::string warning =
      tr("Warning: \r\nThere might be a few flashing images\r\n"
         "and jumpscares. If you have epilepsy, \r\nclose your game at once!",
         "警告：\r\n游戏中可能有一些闪烁画面和突然的惊吓。\r\n如果你患有癫痫，请立即关闭游戏！");
  const double left = by_language(25, 20);
  const double line_height = by_language(35, 36);

  draw_text(box_font(), tr("DISCLAMIER", "免责声明"), 320, by_language(40, 100),
            {.fill = colors::interface_green, .align = Align::center});
  draw_text(box_font(), paragraph, left, by_language(90, 150),
            {.fill = colors::interface_green, .line_height = line_height});
  draw_text(box_font(), warning, left, by_language(300, 290),
            {.fill = colors::red, .line_height = line_height});
}

/// The language choice and, on the first run, the disclaimer.
class obj_languages : public Kind<obj_languages> {
  // The order matters: shows_disclaimer() takes everything from `disclaimer` on.
  enum class State { choosing, choice_fading, disclaimer, disclaimer_fading };
  enum Alarm { chime, disclaimer_read };

  void on_create() override {
    sprite = spr_languages;
    frame = 1;
    // The folder is made before any setting is read or written.
    if (!folder_exists(working_folder())) create_folder(working_folder());
    // Empty means that nothing was chosen yet, which is different from a stored false, meaning
    // Chinese. Only the empty case falls back to English and stays in this room.
    const std::optional<bool> stored = stored_english();
    gs().english = stored.value_or(true);
    gs().intro = read_setting(Setting::INTRO) == 1;
    if (stored) go_to_room(Room::tale);
  }

  void on_alarm(int which) override {
    if (which == chime) mm_play(snd_choose);
    if (which == disclaimer_read) state = State::disclaimer_fading;
  }

  void on_step() override {
    if (state == State::choosing) return choose_language();
    if (shows_disclaimer() && key_pressed(Key::c)) window().page_to_open = data_file(guide_page());

    // The disclaimer fades in and the other states fade out, in ten steps each. On the
    // disclaimer's first step this lifts alpha to 0.1 before the test below, which would otherwise
    // leave the room at once.
    alpha = approach(alpha, state == State::disclaimer ? 1 : 0, 0.1);
    if (alpha > 0) return;
    if (state == State::choice_fading && !gs().intro) {
      // Written as the disclaimer appears, so closing the game while it is up still counts as
      // having seen it.
      write_setting(Setting::INTRO, 1);
      state = State::disclaimer;
      alarm[disclaimer_read] = by_language(300, 180);
    } else {
      go_to_room(Room::tale);
    }
  }

  void choose_language() {
    // The sprite has a frame for each pair of language and row: English on the confirm row is 1 +
    // 2 = 3. Confirm does nothing on the language row.
    frame = gs().english + 2 * on_confirm_row;
    if (key_pressed(Key::up) || key_pressed(Key::down)) on_confirm_row = !on_confirm_row;
    if (!on_confirm_row) {
      if (key_pressed(Key::left) || key_pressed(Key::right)) gs().english = !gs().english;
    } else if (confirm_pressed()) {
      store_language();
      alarm[chime] = 1;
      state = State::choice_fading;
    }
  }

  void on_draw() override {
    // The picker fades through its sprite's alpha. The disclaimer is plain text at full strength,
    // so a black cover fades it instead.
    if (!shows_disclaimer()) return draw_self();
    draw_disclaimer();
    cover_view(colors::black, 1 - alpha);
  }

  bool shows_disclaimer() const { return state >= State::disclaimer; }

  State state = State::choosing;
  bool on_confirm_row = false;
};

void start_controllers() {
  // obj_data stands for the whole set: if it is there, the others are not created a second time.
  if (exists<obj_data>()) return;
  create<obj_data>();
  create<check_keyboard>();
  create<mobilekey_control>();
  create<debug_text>();
  create<obj_error_catcher>();
}

}  // namespace

void build_language() {
  start_controllers();
  create<obj_languages>();
}
