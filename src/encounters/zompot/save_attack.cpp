/*
 * Makes the game jump back to an earlier moment while a few values carry on. The object saves a
 * snapshot as it is created, and its rewind alarm later writes those values to a second file and
 * loads the snapshot. The copy that comes back recognises itself by its empty text, reads the
 * values in its first drawing and removes itself shortly after.
 */
#include "encounters/zompot/save_attack.h"

#include <fmt/format.h>

#include "audio/world.h"
#include "battle/hit.h"
#include "core/core.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/layers.h"
#include "encounters/zompot/phase_one.h"
#include "runtime/files.h"

namespace {

// The writer and the reader both walk this array, so its order fixes the last four lines of the
// file and its size sets the expected line count, 3 + 4 = 7.
constexpr std::array arrows{Key::left, Key::right, Key::up, Key::down};

std::string snapshot_file() { return temporary_file("my save =)"); }

/// One number a line: HP, cold, hot, and whether each arrow is held.
std::string carry_over_file() { return temporary_file("HPdata"); }

void write_carry_over() {
  // `{:d}` writes a bool as 1 or 0 rather than true or false, which is the form that
  // carried_values accepts.
  std::string lines = fmt::format("{}\n{:d}\n{:d}", gs().hp, gs().cold, gs().hot);
  for (Key arrow : arrows) lines += fmt::format("\n{:d}", key_held(arrow));
  write_file(carry_over_file(), lines);
}

std::vector<double> carried_values() {
  const std::runtime_error damaged("The file is missing or damaged: " + carry_over_file());
  const auto lines = read_lines(carry_over_file());
  if (!lines || lines->size() != 3 + arrows.size()) throw damaged;

  std::vector<double> values;
  for (const std::string& line : *lines) {
    const std::optional<double> value = parse_number(line);
    // Only the first value, HP, may be any number; the other six must be 0 or 1. Lines beginning
    // 20, 0, 1 pass, while 20, 2, 1 throw.
    const bool is_flag = !values.empty();
    if (!value || (is_flag && *value != 0 && *value != 1)) throw damaged;
    values.push_back(*value);
  }
  return values;
}

void read_carry_over() {
  const std::vector<double> values = carried_values();
  // Reading on without end checks relies on carried_values, which returns exactly seven values or
  // throws.
  auto value = values.begin();
  gs().hp = *value++;
  gs().cold = *value++ == 1;
  gs().hot = *value++ == 1;
  // Only the flag crosses the jump, so an active status starts its full count again.
  if (gs().cold) hit_box().alarm[obj_decision::cold_ends] = obj_decision::status_frames;
  if (gs().hot) hit_box().alarm[obj_decision::heat_ends] = obj_decision::status_frames;
  for (Key arrow : arrows) {
    // An arrow must have been held at the writing and still be held now; one released in between
    // gets no press.
    if (*value++ == 1 && key_held(arrow)) simulate_press(arrow);
  }
}

/// The snapshot is taken before this has its text, which is how the copy that a load brings back
/// knows what it is.
class obj_save_attack : public Kind<obj_save_attack> {
 public:
  enum Alarm { rewind, end };

 private:
  void on_create() override {
    depth = layers::save_notice;
    save_snapshot(snapshot_file());
    text = tr("File saved.", "已存档。");
    mm_play(snd_save);
  }

  void on_alarm(int which) override {
    if (which == end) return destroy();
    if (the<omg_flower_pot_battle_p1_player>().isTrt) return;
    // Must come before the load, which puts back the state from the time of the snapshot.
    write_carry_over();
    load_snapshot(snapshot_file());
  }

  // Not in the drawing, which a glitch runs twice a frame.
  void on_begin_step() override { alpha = approach(alpha, 0, 0.1); }

  void on_draw() override {
    // Filling in the text also closes this branch, so a second drawing in the same frame does not
    // read the values or set the alarm again.
    if (text.empty()) {
      text = tr("File loaded.", "已读档。");
      alarm[end] = 10;
      read_carry_over();
    }
    constexpr Point foot{30, 450};
    const Rect words = measure_text(box_font(), text);
    shade_words({foot.x, foot.y - words.height(), foot.x + words.width(), foot.y}, alpha);
    draw_text(box_font(), text, foot.x, foot.y,
              {.fill = {colors::yellow, colors::interface_green},
               .alpha = alpha,
               .valign = VAlign::bottom});
  }

  std::string text;
};

}  // namespace

void create_save_attack(int frames) {
  create<obj_save_attack>().alarm[obj_save_attack::rewind] = frames;
}
