// Box texts and labels. Each removes itself as soon as whoseTurn leaves the states it belongs to,
// so setting the state is how a screen clears its texts.
#pragma once

#include <string>
#include <string_view>

#include "core/palette.h"
#include "runtime/kind.h"
#include "runtime/sound.h"

/// In a text: a pause in the typing. It is never drawn.
inline constexpr char pause_mark = '|';
inline constexpr int pause_frames = 6;

/// In front of the box, behind fades and flashes.
inline constexpr double text_depth = -10;

/// The bullet before a text. It is shown with its text, and at the same depth.
class TextStar : public Kind<TextStar> {
 public:
  Ref<> text;

 protected:
  bool shown() const { return !text || text->visible; }

 private:
  void on_end_step() override;
};

class menu_text_star : public Kind<menu_text_star, TextStar> {
 public:
  Color color = colors::interface_green;

 private:
  void on_draw() override;
};

class menu_text_static_star : public Kind<menu_text_static_star, TextStar> {
  void on_draw() override;
};

/// A typed text. It types from the game-wide menu_text_string, so only one types at a time.
class menu_text : public Kind<menu_text> {
 public:
  std::string cur_menu_text_char;  // typed so far
  Color color = colors::interface_green;
  Sound snd;  // the voice
  Ref<menu_text_star> star;
  bool slow = false;  // English too takes two frames a character

  void complete();

 private:
  enum Alarm { type_next };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override { star.destroy(); }
};

/// A fixed label, drawn whole at once.
class menu_text_static : public Kind<menu_text_static> {
 public:
  std::string menu_text_static_string;
  Color color = colors::interface_green;
  Ref<menu_text_static_star> star;
  bool shadow = false;
  bool flag = false;  // its owner's mark, to tell one page's labels from another's

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override { star.destroy(); }
};

struct TypedLook {
  bool star = true;
  Color color = colors::interface_green;
  Sound voice = {};  // snd_text when none is given
};

struct LabelLook {
  bool star = true;
  Color color = colors::interface_green;
  bool shadow = false;
};

/// `set_menu_text(tr("Hello.", "你好。"), 90, 272, {.voice = snd_other_say})`
menu_text& set_menu_text(std::string text, double x, double y, const TypedLook& look = {});
menu_text_static& set_menu_text_static(std::string text, double x, double y,
                                       const LabelLook& look = {});

/// Types a text at the usual place in the box, as its edges stand now.
menu_text& type_in_box(std::string text, const TypedLook& look = {});

bool menu_text_done();

std::string without_pauses(std::string_view text);

/// Frames to wait before moving on from a text without a key: its typing at two frames a
/// character, and `linger` more.
int auto_advance_time(std::string_view text, int linger);
/// The shorter wait of the title's Chinese monologue.
int chinese_auto_advance_time(std::string_view text);
