// Dr. Raded: the legs stand, each part above bobs on the one below, and the head runs the scene.
#pragma once

#include "world/heart.h"
#include "world/sentence_script.h"

class obj_raded_battle_legs : public Kind<obj_raded_battle_legs> {
 public:
  /// 45 pixels to the right.
  void step_aside() { set_hspeed(10); }

 private:
  void on_create() override;
  void on_step() override;
};

class obj_raded_battle_head : public Kind<obj_raded_battle_head, sentence_script> {
 public:
  /// Then all goes silent, and after a second of static the game quits.
  void end_in(int frames) { alarm[the_end] = frames; }

 private:
  enum Face { clinical, delighted, ravenous };
  enum Alarm {
    the_end = 1,
    start_music,
    agreed = first_option,
    refused = second_option,
    stop_music,
    quit,
  };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void say(const Entry& entry) override;

  // In raded_speech.cpp.
  static std::vector<Entry> offer();
  static std::vector<Entry> reply_to_agreement();
  static std::vector<Entry> reply_to_refusal();

  void ask();
  void answer_with(const std::vector<Entry>& reply);
  void operate();
  void call_the_voduza();

  int timer = 0;
};

inline obj_raded_battle_head& raded() { return the<obj_raded_battle_head>(); }
