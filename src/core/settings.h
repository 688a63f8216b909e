// The settings file: the language, a summary of the save, and the progress that outlives a death.
// Every call opens and closes the file. A missing, damaged or out-of-range value reads as its
// default.
#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

/// Whole numbers that start at 0.
enum class Setting {
  INTRO,  // 1 once the disclaimer has been shown

  PP2,  // 1 once the Peashooter's second phase was reached
  PDC,  // deaths in the Peashooter's battle
  PLK,  // 1 after a win over the Peashooter, 0 after a death there

  OFT,  // the final battle's checkpoint, 0 to 7
  OFS,  // 1 after MERCY was the final choice
};

int read_setting(Setting setting);
void write_setting(Setting setting, int value);
/// Adds 1.
void raise_setting(Setting setting);

/// Whether the player chose English; nothing before any choice.
std::optional<bool> stored_english();
void store_language();

void delete_settings();

/// What the menus show of the save without opening it.
struct SaveSummary {
  std::string NAME;
  int LV;
  int TIME;
  Room ROOM;
  bool PE;
  bool GE;

  /// Hours, minutes and seconds, as in "1:2:5".
  std::string clock() const;
  std::string save_box_text() const;
  std::string title_text() const;
};

SaveSummary load_save_data();

enum class Routes { written, left_alone };
void store_summary(const PlayerRecord& player, Routes routes);
