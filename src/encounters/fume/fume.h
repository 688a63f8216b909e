#pragma once

#include "battle/enemy_record.h"

/// Fume is all of one piece: his record is his whole body.
class obj_fume_battle : public Kind<obj_fume_battle, enemy_record> {
 public:
  enum Face { eyes_shut, grim, glaring };

  Point mouth() const { return {x, y - 53}; }

  /// In so many frames he glides to the right, and the MERCY button rises to his mouth.
  void seize_mercy_in(int frames) { own_alarm(glide) = frames; }

 private:
  enum Act { check_act, talk_act };
  enum Alarm { lift = 10, glide };

  void on_create() override;
  void on_step() override;
  void on_alarm(int which) override;
  void on_act(int entry) override;
  void lift_mercy_button();
};

inline obj_fume_battle& fume() { return the<obj_fume_battle>(); }
