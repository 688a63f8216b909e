// The Peashooter himself: his record and his body.
#pragma once

#include "battle/body.h"

class obj_peashooter_battle_leaves : public Kind<obj_peashooter_battle_leaves, BodyAnchor> {
  void on_create() override;
};

/// His coat, which also draws those whom he remembers.
class obj_peashooter_battle_stem : public Kind<obj_peashooter_battle_stem, BodyPart> {
 public:
  enum Memory { nobody, the_sunflower, his_brothers, the_imitater, close_up };

  Memory memory_state = nobody;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void draw_whole() const override;
  void draw_ghosts() const;
  double sway() const;

  int timer = 0;  // frames of swaying
  double sunflower_alpha = 0;
  double brothers_alpha = 0;
};

class obj_peashooter_battle_head : public Kind<obj_peashooter_battle_head, enemy_record> {
 public:
  enum Face {
    watchful,
    eyes_closed,
    wry,
    glaring,
    looking_aside,
    burning_low,
    burning_high,
    surprised,
    grieving,
    angry,
    spent,
  };

  bool fallen_down = false;  // he trembles as dust, and does not fade

  /// His eyes flicker until he shows another face.
  void kindle_eyes();
  /// The whole body.
  void show(bool shown);

 private:
  enum Act { check_act, flirt_act };
  enum Alarm { flare = 10, dim };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;
  void on_act(int entry) override;

  bool bright_eye() const;

  int timer = 0;  // frames of swaying
};

inline obj_peashooter_battle_head& peashooter() { return the<obj_peashooter_battle_head>(); }
inline obj_peashooter_battle_stem& peashooter_stem() { return the<obj_peashooter_battle_stem>(); }
inline BodyAnchor& peashooter_leaves() { return the<obj_peashooter_battle_leaves>(); }

obj_peashooter_battle_head& place_peashooter();

/// The turn that the second phase begins with.
inline constexpr int first_serious_turn = 8;
inline constexpr int all_hands_turn = 16;  // his last
