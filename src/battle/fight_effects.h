// What a strike shows on the enemy.
#pragma once

#include "battle/enemy_record.h"

/// The slash. Each weapon has a group of two frames.
class attack : public Kind<attack> {
 public:
  int group_num = 0;

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  int cnt = 6;  // flickers left
};

/// A silent slash of the equipped weapon across the chosen enemy.
attack& create_slash(Color tint = colors::white);

/// Jumps up, hangs for a moment and fades.
class HoppingMark : public Kind<HoppingMark> {
 protected:
  void on_create() override;

 private:
  void on_alarm(int which) override;
  void on_step() override;

  bool stopped = false;
  bool fading_ = false;
};

class obj_miss : public Kind<obj_miss, HoppingMark> {
  void on_create() override;
};

void show_miss_above(const Instance& dodger);

/// Shows `damage`.
class atk_num : public Kind<atk_num, HoppingMark> {
  void on_draw() override;
};

/// An enemy's HP bar, centred on its position.
class enemy_hp_image_objects : public Kind<enemy_hp_image_objects> {
 public:
  explicit enemy_hp_image_objects(enemy_record& shown) : enemy(shown) {}

  void remove_in(int frames) { alarm[0] = frames; }

 private:
  void on_create() override;
  void on_alarm(int /*which*/) override { destroy(); }
  void on_draw() override;

  Ref<enemy_record> enemy;
};

/// Draws a bar that starts at `left_end` and is `scale` times its sprite long when full.
void draw_enemy_hp(const enemy_record& enemy, Point left_end, double scale);
