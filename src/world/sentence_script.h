// Everything that speaks outside a battle plays a list of entries. A line is typed and waits for
// the confirm key; a cue is one of the owner's own methods.
//
//     void on_create() override {
//       Talker::on_create();
//       sprite = spr_gnome_dialog;
//       sentence_list = {
//           line(cross, "Off my lawn!", "离开我的草坪！"),
//           cue(&obj_gnome_dialog::stamp),
//           line(calm, "Please.", "拜托了。"),
//           cue(&obj_gnome_dialog::finish),
//       };
//     }
//     void stamp() {
//       step_back();
//       mm_play(snd_fall);
//       next_entry(30);
//     }
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"
#include "runtime/sound.h"
#include "world/dialog_band.h"

/// Starts when its show_entry alarm is raised. A child that has alarms or a step of its own passes
/// them on.
class sentence_script : public Kind<sentence_script> {
 public:
  enum ScriptAlarm { show_entry = 0 };

  struct Entry {
    std::string text = {};
    int face = 0;
    void (sentence_script::*action)() = nullptr;
  };

  static Entry line(std::string english, std::string chinese);
  static Entry line(int face, std::string english, std::string chinese);
  /// The script waits at a cue until next_entry is called.
  template <std::derived_from<sentence_script> Owner>
  static Entry cue(void (Owner::*action)()) {
    return {.action = static_cast<void (sentence_script::*)()>(action)};
  }

  std::vector<Entry> sentence_list;
  int sentence_cnt = 0;
  Sound say_snd;  // the voice

 protected:
  WhoseTurn speaking_state = WhoseTurn::dialog;

  /// Shows a line: in the ordinary band, unless a child knows better. It ends in `type`.
  virtual void say(const Entry& entry);
  /// Types the text, after which confirm moves on.
  void type(const std::string& text, Point place, bool star = true);

  void next_entry(int delay = 1);
  /// Frees the walker. The next reading starts over.
  void close();
  /// A list that runs out without a closing cue ends there, as if it had one.
  virtual void run_out() { close(); }

  void on_alarm(int which) override;
  void on_step() override;

 private:
  bool line_shown = false;
};

/// A script that starts by itself, and is its own portrait: its frame is the line's face.
class Talker : public Kind<Talker, sentence_script> {
 protected:
  enum TalkerAlarm { enter_battle = 11 };

  /// From the band's top-left corner.
  Point portrait_place{71, 75};

  void on_create() override;
  void on_alarm(int which) override;
  void say(const Entry& entry) override;

  /// Hides the box and the portrait. The walker still waits.
  void step_back();
  /// Frees the walker and goes.
  void finish();
  void run_out() override { finish(); }
  /// Plays the encounter, and enters the battle 60 frames from now.
  void start_battle(Room battle);

 private:
  Room battle_room = Room::room25;
};
