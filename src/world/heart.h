// The player's heart outside a battle. Each of its roles is a kind: the cursor of a choice, the
// heart that flies into a battle, the menu's cursor (bag_menu) and the puzzles' (puzzle_mode).
#pragma once

#include <string>

#include "battle/hit.h"

/// From one option of a list to the next.
inline constexpr double option_pitch = 35;

/// Creating one resets the cursors.
class obj_soul_overworld : public Kind<obj_soul_overworld, Heart> {
 protected:
  void on_create() override;
};

/// The alarms that a choice raises on its owner, a frame after confirm.
enum ChoiceAlarm { first_option = 3, second_option = 4 };

/// Two labels, one under the other.
void show_options(std::string first, std::string second, Point place);
/// Puts the cursor at the first option. whoseTurn must stay dialog or dialog_nk meanwhile.
void open_choice(Instance& owner, Point cursor);
/// Removes the cursor and every text.
void close_choice();

class EncounterHeart : public Kind<EncounterHeart, obj_soul_overworld> {
 public:
  /// Fades away on its flight to where the battle's soul starts.
  void fly() { alarm[take_off] = 1; }

 private:
  enum FlightAlarm { take_off, glide };

  void on_create() override;
  void on_alarm(int which) override;

  int glides_left = 10;
};
