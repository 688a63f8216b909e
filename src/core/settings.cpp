/*
 * Keeps small whole numbers and the save's summary in an ini file. An Entry gives a number its
 * section, key, range and fallback: reading replaces a bad value by the fallback, and write()
 * clamps into the range. Writers load the file, change their keys and save it, so other entries
 * stay. The summary for the menus comes from the save itself when that can be read, and from this
 * file otherwise.
 */
#include "core/settings.h"

#include <fmt/format.h>

#include <limits>

#include "core/language.h"
#include "core/room_table.h"
#include "core/save_file.h"
#include "core/stats.h"
#include "runtime/files.h"

namespace {

// One below the largest int, so that the + 1 in raise_setting() cannot overflow.
constexpr int unbounded = std::numeric_limits<int>::max() - 1;

/// A whole number from 0 to `highest`.
struct Entry {
  const char* section;
  const char* key;
  int highest = 1;
  int fallback = 0;
};

// The fallback -1 lies outside 0 to 1, so a missing choice differs from a stored 0, which means
// Chinese.
constexpr Entry language_entry{"GENEAL", "ENGLISH", 1, -1};

Entry entry_of(Setting setting) {
  switch (setting) {
    case Setting::INTRO: return {"GENEAL", "INTRO"};
    case Setting::PP2: return {"PEASHOOTER", "PP2"};
    case Setting::PDC: return {"PEASHOOTER", "PDC", unbounded};
    case Setting::PLK: return {"PEASHOOTER", "PLK"};
    case Setting::OFT: return {"FLOWER POT", "OFT", 7};
    case Setting::OFS: return {"FLOWER POT", "OFS"};
  }
  throw std::invalid_argument("no such setting");
}

std::string settings_file() { return working_file("TUSKMERE.ini"); }

int read(const IniFile& file, Entry entry) {
  const double value = file.number(entry.section, entry.key, entry.fallback);
  // The range is tested before the cast, since a double too large for an int must not be cast. For
  // OFT both 2.5 and 8 read as the fallback 0.
  const bool sound = value >= 0 && value <= entry.highest && value == std::floor(value);
  return sound ? static_cast<int>(value) : entry.fallback;
}

void write(Entry entry, int value) {
  IniFile file(settings_file());
  file.set(entry.section, entry.key, std::clamp(value, 0, entry.highest));
  file.save();
}

}  // namespace

int read_setting(Setting setting) { return read(IniFile(settings_file()), entry_of(setting)); }

void write_setting(Setting setting, int value) { write(entry_of(setting), value); }

// An entry at its highest stays there, since write() clamps: OFT at 7 becomes 8 and is stored as
// 7.
void raise_setting(Setting setting) { write_setting(setting, read_setting(setting) + 1); }

std::optional<bool> stored_english() {
  const int stored = read(IniFile(settings_file()), language_entry);
  if (stored == language_entry.fallback) return std::nullopt;
  return stored == 1;
}

void store_language() { write(language_entry, gs().english); }

void delete_settings() { remove_file(settings_file()); }

std::string SaveSummary::clock() const {
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds; nothing is padded with zeros.
  return fmt::format("{}:{}:{}", TIME / 3600, TIME / 60 % 60, TIME % 60);
}

std::string SaveSummary::save_box_text() const {
  return fmt::format("{}    LV{}   {}\r\n{}", NAME, LV, clock(), place_name(ROOM));
}

std::string SaveSummary::title_text() const {
  return fmt::format("{}\r\n\tLV{}\r\n\t{} {}\r\n\r\n\t{}", NAME, LV, tr("TIME", "时间"), clock(),
                     place_name(ROOM));
}

SaveSummary load_save_data() {
  // The save and its summary are two files, and a game stopped between their writes leaves the
  // summary one save behind or ahead. What is shown is what Continue loads.
  if (const std::optional<PlayerRecord> saved = saved_record()) {
    return {saved->name, saved->lv, saved->time, saved->room_, saved->pe, saved->ge};
  }
  const IniFile file(settings_file());
  // A number that names no room must not reach the cast below, so it reads as gate.
  const int room = read(file, {"PLAYER", "ROOM", room_count - 1, static_cast<int>(Room::gate)});
  return {
      .NAME = file.text("PLAYER", "NAME", "Imp"),
      .LV = read(file, {"PLAYER", "LV", max_lv, 1}),
      .TIME = read(file, {"PLAYER", "TIME", unbounded}),
      .ROOM = static_cast<Room>(room),
      .PE = read(file, {"PLAYER", "PE"}) == 1,
      .GE = read(file, {"PLAYER", "GE"}) == 1,
  };
}

void store_summary(const PlayerRecord& player, Routes routes) {
  IniFile file(settings_file());
  file.set("PLAYER", "NAME", player.name);
  file.set("PLAYER", "LV", player.lv);
  file.set("PLAYER", "TIME", player.time);
  file.set("PLAYER", "ROOM", static_cast<int>(player.room_));
  // death_save() passes left_alone, so PE and GE keep what the file holds.
  if (routes == Routes::written) {
    file.set("PLAYER", "PE", player.pe);
    file.set("PLAYER", "GE", player.ge);
  }
  file.save();
}
