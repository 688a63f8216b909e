// The intro's first slide, retold until it breaks.
#include <array>

#include "art/world.h"
#include "audio/sounds.h"
#include "core/core.h"
#include "core/effects.h"
#include "core/save_file.h"
#include "core/typewriter.h"
#include "core/walker.h"
#include "world/broken_world/broken_world.h"

namespace {

// The text is cut just before the last of its nine pauses, which is where a key jumps to.
constexpr Bilingual opening = {
    "Year 40 before the Wall,|\r\n"
    "a plague broke out.\r\n"
    "Two scientists lived through it.\r\n"
    "Their names were||||||||",
    "筑墙前第四十年，|\r\n"
    "一场瘟疫爆发。\r\n"
    "有两位科学家挺了过来。\r\n"
    "他们名叫||||||||"};
constexpr Bilingual last_line = {"|\r\nThey are both dead.|||", "|\r\n他们俩都死了。|||"};

// The leading blanks push each word further right, so the title bar spells the sentence out as the
// captions change.
constexpr std::array<Bilingual, 5> captions = {{
    {"IT'S", "是"},
    {"     ME,", "     我，"},
    {"         YOUR", "         你的"},
    {"              FIRST", "              第一场"},
    {"                    NIGHTMARE", "                    噩梦"},
}};

constexpr int stutter_frames = 100;

/// A quarter of the slide: where it is cut from, and where it slips to from the slide's centre.
struct Quarter {
  Point source;
  Point place;
};
// Unbroken, the quarters would sit at (-200, -110), (0, -110), (0, 0) and (-200, 0). The top left
// one therefore slips 50 right, the top right one 27.5 down, the bottom right one 50 left and the
// bottom left one 27.5 up.
constexpr Quarter quarters[] = {
    {{0, 0}, {-150, -110}},
    {{200, 0}, {0, -82.5}},
    {{200, 110}, {-50, 0}},
    {{0, 110}, {-200, -27.5}},
};

class obj_tale_broken_surf : public Kind<obj_tale_broken_surf, ScreenCapture> {
  void draw_capture(const Surface& screen) override { draw_color_split(screen, 15); }
};

class obj_flower_pot_tale : public Kind<obj_flower_pot_tale> {
  enum Alarm { tell, snap, stutter };
  enum Frame { whole, rotten };

  void on_create() override {
    sprite = spr_flower_pot_tale;
    usual_caption = window().caption;
    alarm[tell] = 1;
    // The slide breaks by itself after this wait; a key only shortens it.
    alarm[snap] = by_language(210, 120);
  }

  void on_alarm(int which) override {
    switch (which) {
      case tell: return start_typing();
      case snap: return break_down();
      // The count goes up by one a frame, so the instant repeats 100 times and the next alarm
      // leaves.
      case stutter: return stutters < stutter_frames ? repeat_the_instant() : leave();
    }
  }

  void on_step() override {
    // Until the first alarm has run there is no text to hurry.
    if (skip || !text || !confirm_pressed()) return;
    skip = true;
    alarm[snap] = 1;
    const int rest = count_characters(tr(last_line));
    // The index counts the characters still to come. The English last line has 25 with its pauses,
    // so at 25 or fewer the opening is already out and a jump would set the text back.
    if (gs().menu_text_index <= rest) return;
    text->cur_menu_text_char = tr(opening);
    gs().menu_text_index = rest;
  }

  void start_typing() {
    gs().whoseTurn = WhoseTurn::dialog_nk;
    gs().keepXPressing = true;
    text = set_menu_text(tr(opening) + tr(last_line), by_language(70, 100), by_language(270, 300),
                         {.star = false});
  }

  void break_down() {
    skip = true;
    stuck_at = sound_position(mus_tale);
    create<obj_tale_broken_surf>();
    alarm[stutter] = 1;
  }

  void repeat_the_instant() {
    frame = rotten;
    set_sound_position(mus_tale, stuck_at);
    // Counted up before use, so the first repeat shows caption 1 and the fifth wraps round to
    // caption 0. A count above zero also makes on_draw switch to the quarters.
    window().caption = tr(captions[++stutters % captions.size()]);
    alarm[stutter] = 1;
  }

  void leave() {
    window().caption = usual_caption;
    mm_stop(mus_tale);
    save_file();
    start_play();
  }

  void on_draw() override {
    if (stutters == 0) return draw_sprite(sprite, x - 200, y - 110);
    for (const auto& [source, place] : quarters) {
      draw_sprite_part(sprite, rect_at(source.x, source.y, 200, 110), x + place.x, y + place.y,
                       look());
    }
  }

  Ref<menu_text> text;
  bool skip = false;  // no key hurries it any more
  int stutters = 0;
  double stuck_at = 0;  // seconds into the music
  std::string usual_caption;
};

}  // namespace

void build_flower_pot_tale() {
  create<obj_flower_pot_tale>(320, 140);
  // Made in this very room, because the promise destroys itself on a step in any other.
  promise_fake_title();
  mm_play(mus_tale);
}
