// The director, who plays the Encounter's script, and the speech bubble.
#pragma once

#include <string>

#include "battle/enemy_record.h"
#include "battle/script.h"

/// Its sprite is the bubble's frame, shown while it is visible.
class obj_dialog : public Kind<obj_dialog> {
 public:
  enum Alarm { play_entry, to_after_battle, to_overworld };

  int sentence_cnt = 0;  // the entry of this turn's row
  Ref<Speaker> say_obj;

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  void play_next();
  void play(const Speech& speech);
  void play(const SpeakerChange& change);
  void play(const Cue& cue);
  void play(const MarkedPlace&) {}  // never reached: the entries are counted without them
};

inline obj_dialog& director() { return the<obj_dialog>(); }

/// The director goes on in `frames`: from where it stands, from the first entry of this turn's
/// row, or from `place` in that row. 0 frames cancels.
void dialog_resume(int frames);
void dialog_resume_from_start(int frames);
void dialog_resume_at(const Mark& place, int frames);

/// Awards an enemy's EXP and ends all play. The caller lets the enemy dissolve and picks an exit.
void win_battle(const enemy_record& beaten);

// The ways out, in so many frames.
void exit_to_after_battle(int frames);
void exit_to_overworld(int frames);

/// The room that the bubble has for words, from where they start.
inline constexpr Rect bubble_text_area{0, 0, 189, 84};

/// The text in the bubble. Whatever removes it moves the director on to the next entry.
class say_text : public Kind<say_text> {
 public:
  int time = 0;  // see Speech::hold

 private:
  enum Alarm { type_next, close };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;

  void type_character();
  void follow_frame();

  bool printed = false;
};

say_text& set_say_text(std::string text, int hold);
