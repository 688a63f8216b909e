#pragma once

#include <array>
#include <string>
#include <tuple>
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

namespace detail {
// Not defined: a call to it in a constant expression stops the build, with its name for a reason.
void alarms_0_to_5_of_an_enemy_record_are_its_act_entries();
}  // namespace detail

/// An enemy as the menu and FIGHT know it; usually also the head of a body (see body.h).
class enemy_record : public Kind<enemy_record, Speaker> {
 public:
  static constexpr int act_count = 6;

  /// One of the record's own timers, named from 6 up: alarms 0 to 5 answer its ACT entries, so a
  /// name below 6 does not build. `enum Alarm { lift = first_own_alarm, glide };`
  class OwnAlarm {
   public:
    consteval OwnAlarm(int number) : number_(number) {  // not explicit: the names convert
      if (number < act_count || number >= static_cast<int>(std::tuple_size_v<decltype(alarm)>)) {
        detail::alarms_0_to_5_of_an_enemy_record_are_its_act_entries();
      }
    }
    int number() const { return number_; }

   private:
    int number_;
  };
  static constexpr int first_own_alarm = act_count;

  Countdown& own_alarm(OwnAlarm which) { return Instance::alarm[which.number()]; }
  /// Answers ACT entry `entry` in `frames`.
  void act_in(int entry, int frames);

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

  /// Alarms 0 to 5 are the ACT entries; a kind with timers of its own names them as OwnAlarm, and
  /// passes the others on to this.
  void on_alarm(int which) override;
  void on_draw() override;

 private:
  using Instance::alarm;  // a record's kind sets its timers through own_alarm
};

/// The enemies that are left, in the order of the lists.
std::vector<enemy_record*> enemies();

/// The one that the player last picked for FIGHT or ACT.
enemy_record& chosen_enemy();

/// Types the result of an ACT in the box, in place of the list.
void act_reply(std::string text);

/// Types the chosen enemy's Check text.
void check();
