#include "core/save_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/items.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/stats.h"
#include "runtime/files.h"
#include "runtime/session.h"
#include "runtime/utf8.h"

namespace {

const std::string save_name = "TUSKMERE.sav";
const std::string settings_name = "TUSKMERE.ini";
const std::string picture_name = "SAVE.png";

struct Limits {
  double low = std::numeric_limits<int>::min() / 2;
  double high = std::numeric_limits<int>::max() / 2;  // leaves a counter room to grow
  bool above_low = false;                             // low itself is out
};

/// The file's format: every line between the name and the story flags, in order.
template <class Player, class Visit>
void for_each_number(Player& player, Visit visit) {
  constexpr Limits any;
  constexpr Limits an_item{0, item_count - 1};

  visit(player.lv, Limits{0, max_lv});
  visit(player.xp, any);
  visit(player.hp_max, any);
  visit(player.hp, Limits{.low = 0, .high = any.high, .above_low = true});  // else every load dies
  visit(player.atk, any);
  visit(player.def, any);
  visit(player.atk_add, any);
  visit(player.def_add, any);
  visit(player.arm, an_item);
  visit(player.armor, an_item);
  for (auto& item : player.item_list) visit(item, an_item);
  for (auto& spare : player.spaceA_list) visit(spare, any);
  for (auto& spare : player.spaceB_list) visit(spare, any);
  for (auto& phone : player.phone_list) visit(phone, Limits{0, phone_count - 1});
  visit(player.gold, any);
  visit(player.kills, any);
  visit(player.meets, any);
  visit(player.time, any);
  visit(player.room_, Limits{0, room_count - 1});
  visit(player.plot, any);
  visit(player.pe, any);
  visit(player.ge, any);
}

void write_save(const PlayerRecord& player) {
  std::string content = player.name + "\r\n";
  const auto write = [&](auto value, Limits = {}) {
    content += number_text(static_cast<double>(value)) + "\r\n";
  };
  for_each_number(player, write);
  for (int flag : player.flag) write(flag);
  write_file(working_file(save_name), content);
}

/// The rooms that only lead on to others or show a screen of their own. Play cannot resume in one:
/// the respawn room would lead to itself for ever, and the others have no place for the player.
bool is_flow_room(Room room) {
  switch (room) {
    case Room::language:
    case Room::tale:
    case Room::menu:
    case Room::save:
    case Room::error_room:
    case Room::soul_break_animate:
    case Room::game_over:
    case Room::black_room:
    case Room::room25: return true;
    default: return false;
  }
}

/// A line break would split the settings file's summary, and no other control character is shown.
bool is_printable(std::string_view name) {
  return std::ranges::none_of(name, [](char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return byte < 0x20 || byte == 0x7f;
  });
}

/// The system's error box often has no Chinese font, so the English stands under the Chinese.
FatalError load_error(const std::string& english, const std::string& chinese) {
  return FatalError(tr(english, chinese + "\n" + english));
}

/// Hands out the file's lines in turn. The first bad one is fatal.
class SaveReader {
 public:
  explicit SaveReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool at_end() const { return taken_ == lines_.size(); }

  const std::string& text() {
    if (++taken_ > lines_.size()) fail();
    return lines_[taken_ - 1];
  }

  const std::string& name() {
    const std::string& name = text();
    if (!is_printable(name)) fail();
    return name;
  }

  template <class Field>
  void number(Field& field, Limits limits = {}) {
    const std::optional<double> value = parse_number(text());
    if (!value || *value < limits.low || *value > limits.high) fail();
    if (limits.above_low && *value == limits.low) fail();
    if constexpr (std::is_floating_point_v<Field>) {
      field = *value;
    } else {
      if (*value != std::floor(*value)) fail();
      field = static_cast<Field>(static_cast<int>(*value));
    }
    if constexpr (std::is_same_v<Field, Room>) {
      if (is_flow_room(field)) fail();
    }
  }

 private:
  [[noreturn]] void fail() const {
    const std::string line = std::to_string(taken_);
    // On lines of their own, so that an error box need not be wider than the screen.
    const std::string file = working_file(save_name);
    throw load_error(fmt::format("The save is damaged at line {} of\n{}\nand was left as it is. "
                                 "Reset on the title,\nor a card of Full battles, starts again.",
                                 line, file),
                     fmt::format("存档第 {} 行已损坏：\n{}\n文件未作改动。在标题画面选择“重置”，\n"
                                 "或“全部战斗”中的一场战斗，即可重新开始。",
                                 line, file));
  }

  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

}  // namespace

bool save_exists() { return file_exists(working_file(save_name)); }

void save_file() {
  write_save(gs());
  store_summary(gs(), Routes::written);
}

PlayerRecord read_save() {
  std::optional<std::vector<std::string>> lines = read_lines(working_file(save_name));
  if (!lines) throw load_error("File didn't find.", "找不到存档。");

  SaveReader reader(std::move(*lines));
  PlayerRecord player;
  player.name = reader.name();
  for_each_number(player, [&](auto& field, Limits limits) { reader.number(field, limits); });
  // Older saves have fewer story flags.
  for (int& flag : player.flag) {
    if (!reader.at_end()) reader.number(flag);
  }
  return player;
}

std::optional<PlayerRecord> saved_record() {
  try {
    return read_save();
  } catch (const FatalError&) {
    return std::nullopt;
  }
}

void load_file() { gs().player() = read_save(); }

void death_save() {
  const int time_of_death = gs().time;
  load_file();
  PlayerRecord saved = gs().player();
  saved.time = time_of_death;
  write_save(saved);
  store_summary(saved, Routes::left_alone);
}

void delete_save() { remove_file(working_file(save_name)); }

std::string save_picture_file() { return working_file(picture_name); }

void replace_save_picture(const std::function<void(const std::string& file)>& write) {
  try {
    write(save_picture_file());
  } catch (const std::runtime_error&) {
    // The save is written by now, and the picture is no part of it: without one the title shows
    // its own background. An older picture would belong to an older save.
    try {
      remove_file(save_picture_file());
    } catch (const std::runtime_error&) {
    }
  }
}

std::vector<std::string> player_files() { return {save_name, settings_name, picture_name}; }
