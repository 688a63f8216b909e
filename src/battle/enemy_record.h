#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/arena.h"
#include "runtime/kind.h"
#include "runtime/sound.h"

/// Someone who can speak in the bubble. Its frames are its faces.
class Speaker : public Kind<Speaker> {
 public:
  Speaker() { depth = depths::cast; }

  Sound snd;  // the voice
};

/// An enemy as the menu and FIGHT know it; usually also the head of a body (see body.h).
class enemy_record : public Kind<enemy_record, Speaker> {
 public:
  static constexpr int act_count = 6;

  std::string name;
  double hp = 0;
  double hp_max = 0;
  double atk = 0;
  int def = 0;
  int xp = 0;
  bool mercy = false;                   // can be spared
  std::vector<std::string> act_action;  // up to six; the menu shows "-" for the rest
  std::string info;                     // the Check text
  Ref<> main;                           // a strike rings this one's alarm 0

  double attackx_add = 0;  // from its position to where strikes show
  double attacky_add = 0;
  double hp_per_bar = 100;  // HP to 20 pixels of its bar

  bool action = false;  // the body sways
  bool death = false;   // the body is dust
  double dust_cnt = 0;

  Point strike_point() const { return {x + attackx_add, y + attacky_add}; }

 protected:
  /// Answers ACT entry `entry`. By default entry 0 is the Check and the others do nothing.
  virtual void on_act(int entry);
  /// Runs after each drawing as dust. By default the body is gone in 10 frames.
  virtual void stir_dust() { ++dust_cnt; }

  /// Alarms 0 to 5 are the ACT entries; a kind with timers of its own uses 6 to 11, and passes
  /// the others on to this.
  void on_alarm(int which) override;
  void on_draw() override;
};

/// The enemies that are left, in the order of the lists.
std::vector<enemy_record*> enemies();

/// The one that the player last picked for FIGHT or ACT.
enemy_record& chosen_enemy();

/// Types the result of an ACT in the box, in place of the list.
void act_reply(std::string text);

/// Types the chosen enemy's Check text.
void check();
