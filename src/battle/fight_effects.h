// What a strike shows on the enemy.
#pragma once

#include "battle/enemy_record.h"

/// The slash. Each weapon has a group of two frames.
class attack : public Kind<attack> {
 public:
  enum Group { twig, pole, glove, pogo, newspaper, jackbox, hoop, shovel };
  int group_num = twig;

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

/// The trough of an enemy's HP bar, centred on its position.
class enemy_hp_max_image_objects : public Kind<enemy_hp_max_image_objects> {
 public:
  void remove_in(int frames) { alarm[0] = frames; }

 protected:
  void on_draw() override;
  Point left_end() const;

  Ref<enemy_record> enemy;  // the chosen one, unless another is given

 private:
  void on_create() override;
  void on_alarm(int /*which*/) override { destroy(); }
};

/// The whole bar: the trough, and the HP that are left in it.
class enemy_hp_image_objects : public Kind<enemy_hp_image_objects, enemy_hp_max_image_objects> {
 public:
  enemy_hp_image_objects() = default;
  explicit enemy_hp_image_objects(enemy_record& shown) { enemy = shown; }

 private:
  void on_draw() override;
};

/// The same pair in the FIGHT list, where all bars have one length. They go when the list closes.
class enemy_hp_max_image_menu : public Kind<enemy_hp_max_image_menu> {
 protected:
  void on_draw() override;

 private:
  void on_create() override;
  void on_end_step() override;
};

class enemy_hp_image_menu : public Kind<enemy_hp_image_menu, enemy_hp_max_image_menu> {
 public:
  Ref<enemy_record> enemy;

 private:
  void on_draw() override;
};
