/*
 * Runs the player's turn as a state machine over `whoseTurn`: each step hands the frame to the
 * function for the present state. A `list_` function writes a list's labels and switches the
 * state, and the matching `pick_` function then moves the cursor and takes the keys, frame by
 * frame. Cursor positions live in the game state, so going back to a list finds the cursor where
 * it was unless the way in resets it. The turn leaves this menu through the fight, an ACT entry's
 * alarm, an item, or the encounter's hooks.
 */
#include "battle/command_menu.h"

#include "audio/core.h"
#include "battle/bullet.h"
#include "battle/buttons.h"
#include "battle/encounter.h"
#include "battle/enemy_record.h"
#include "battle/fight.h"
#include "battle/fight_effects.h"
#include "battle/soul.h"
#include "battle/turns.h"
#include "core/core.h"
#include "core/cursor.h"
#include "core/death.h"
#include "core/items.h"
#include "core/typewriter.h"

namespace {

constexpr double column_width = 296;
constexpr double row_height = 35;
constexpr int items_per_page = 3;
enum MercyOption { spare_option, suicide_option, mercy_option_count };

// The lists.

double row_middle(int row) { return 287 + row_height * row; }

void label(std::string text, int row, int column = 0, bool spareable = false) {
  set_menu_text_static(std::move(text), 130 + column_width * column, 272 + row_height * row,
                       {.color = spareable ? colors::yellow : colors::interface_green});
}

// Old labels must go before new ones are written, so each list calls this first.
void open_list(WhoseTurn list) {
  destroy_all<menu_text_static>();
  gs().whoseTurn = list;
}

void list_enemies(WhoseTurn list) {
  open_list(list);
  int row = 0;
  for (enemy_record* enemy : enemies()) {
    label(enemy->name, row, 0, enemy->mercy);
    if (list == WhoseTurn::name_fight)
      create<enemy_hp_image_menu>(500, row_middle(row)).enemy = enemy;
    ++row;
  }
  // An enemy may have left since the last pick: with two rows, a remembered option 2 becomes 1.
  // `row` is the number of enemies by now.
  gs().enemy_option = std::min(gs().enemy_option, row - 1);
}

void list_acts() {
  open_list(WhoseTurn::act);
  const std::vector<std::string>& acts = chosen_enemy().act_action;
  for (int entry = 0; entry < enemy_record::act_count; ++entry) {
    // Entries run across and then down: entry 3 is in row 1, column 1.
    label(entry < std::ssize(acts) ? acts[entry] : "-", entry / 2, entry % 2);
  }
}

int item_page() { return gs().item_option / items_per_page; }

void list_items() {
  open_list(WhoseTurn::item);
  for (int row = 0; row < items_per_page; ++row) {
    // Item option 4 is on page 1, so the rows show slots 3, 4 and 5. The page number shown to the
    // player starts at 1.
    label(item_name(gs().item_list[item_page() * items_per_page + row]), row);
  }
  const std::string page = std::to_string(item_page() + 1);
  set_menu_text_static(tr("Page " + page, "第" + page + "页"), 510, 342, {.star = false});
}

bool anyone_spareable() { return std::ranges::any_of(enemies(), &enemy_record::mercy); }

void list_mercy() {
  open_list(WhoseTurn::mercy);
  label(tr("Spare", "饶恕"), spare_option, 0, anyone_spareable());
  label(tr("Suicide", "自尽"), suicide_option);
}

void type_flavour_line() { set_menu_text(encounter().flavour_line(), 90, 272); }

void back_to_commands() {
  open_list(WhoseTurn::me);
  type_flavour_line();
}

// The cursor and the keys.

void put_cursor(Point place) {
  soul().visible = true;
  soul().move_to(place);
}

void point_at(int row, int column = 0) {
  put_cursor({55 + column_width * column, row_middle(row)});
}

void hide_cursor() {
  soul().visible = false;
  soul().move_to({1000, 1000});
}

/// Whether confirm is pressed on something that can be chosen.
bool chose(bool available = true) {
  if (!confirm_pressed() || !available) return false;
  mm_play(snd_choose);
  return true;
}

bool backed_out() {
  // Confirm wins when both keys are pressed together. As `chose` needs confirm and this refuses
  // it, a state that asks both acts on only one of them in a frame.
  if (!cancel_pressed() || confirm_pressed()) return false;
  mm_play(snd_select);
  // Stays set until the cancel key is let go; see `on_step`.
  gs().keepXPressing = true;
  return true;
}

// The states. Each shows the cursor first, and then takes its keys.

Command chosen_command() { return static_cast<Command>(gs().option); }

// Fight and Act need an enemy and Item needs something to use, while Mercy can be opened even with
// nobody left.
bool available(Command command) {
  if (command == Command::item) return items_carried() > 0;
  return command == Command::mercy || !enemies().empty();
}

void pick_command() {
  // Runs in every frame of this state, so nothing that can be swept stays on the field while the
  // player chooses a command.
  delete_attack();
  put_cursor(command_place(chosen_command()));
  move_cursor(gs().option, command_count, Key::left, Key::right);
  // `move_cursor` has already changed the option, so confirm applies to the new one, while the
  // soul moves there in the next frame. A refused command makes no sound.
  if (!chose(available(chosen_command()))) return;
  switch (chosen_command()) {
    case Command::fight: return list_enemies(WhoseTurn::name_fight);
    case Command::act: return list_enemies(WhoseTurn::name_act);
    case Command::item: gs().item_option = 0; return list_items();
    case Command::mercy: gs().mercy_option = spare_option; return list_mercy();
  }
}

// `go_on` is what follows the choice: the strike for Fight, the list of entries for Act.
void pick_enemy(void (*go_on)()) {
  const int enemy_cnt = static_cast<int>(enemies().size());
  if (enemy_cnt == 0) return back_to_commands();
  point_at(gs().enemy_option);
  move_cursor(gs().enemy_option, enemy_cnt);
  if (chose()) go_on();
  if (backed_out()) back_to_commands();
}

void pick_act() {
  int& entry = gs().act_option;
  point_at(entry / 2, entry % 2);
  move_cursor(entry, enemy_record::act_count, Key::up, Key::down, 2);
  int column = entry % 2;
  move_cursor(column, 2, Key::left, Key::right);
  // Up and down move by 2 and so keep the column; left and right change only the column. From
  // entry 4, column 1 gives 4 / 2 * 2 + 1 = 5.
  entry = entry / 2 * 2 + column;
  // The record answers from its alarm, and the list stays open until that answer changes
  // `whoseTurn`. Entries shown as "-" can be chosen as well; a record that ignores them leaves the
  // player in the list.
  if (chose()) chosen_enemy().act_in(entry, 1);
  if (backed_out()) list_enemies(WhoseTurn::name_act);
}

void pick_item() {
  point_at(gs().item_option % items_per_page);
  const int page = item_page();
  move_cursor(gs().item_option, inventory_size);
  // The labels are rewritten only when the cursor crosses to another page, as from slot 2 to slot
  // 3.
  if (item_page() != page) list_items();
  // An empty slot can be pointed at but not chosen.
  if (chose(gs().item_list[gs().item_option] != items::none)) use();
  if (backed_out()) back_to_commands();
}

void pick_mercy() {
  point_at(gs().mercy_option);
  move_cursor(gs().mercy_option, mercy_option_count);
  if (gs().mercy_option == spare_option) {
    // With nobody to spare, the choice still counts and the encounter decides what it costs; by
    // default the turn passes.
    if (chose()) anyone_spareable() ? spare() : encounter().on_spare_refused();
  } else if (chose(encounter().allows_suicide())) {
    gs().hp = 0;
    start_death();
  }
  if (backed_out()) back_to_commands();
}

void aim() {
  hide_cursor();
  if (confirm_pressed()) the<fight_pointer>().stop();
}

void read_result() {
  hide_cursor();
  // Confirm has no effect until the text has been typed to its end.
  if (confirm_pressed() && menu_text_done()) encounter().on_result_closed();
}

}  // namespace

void command_menu::on_create() {
  game_state& state = gs();
  // Every battle starts with all its cursors on the first entry.
  state.option = state.enemy_option = state.act_option = state.item_option = state.mercy_option = 0;
  state.keepXPressing = false;
}

void command_menu::on_alarm(int which) {
  if (which == open) my_turn();
  // A quick player may already be reading a result, which the line must not replace.
  if (which == flavour && gs().whoseTurn == WhoseTurn::me && !exists<menu_text>()) {
    type_flavour_line();
  }
}

void command_menu::on_step() {
  if (!cancel_held()) gs().keepXPressing = false;
  if (debug_key_released(Key::u)) my_turn();

  switch (gs().whoseTurn) {
    case WhoseTurn::me: return pick_command();
    case WhoseTurn::name_fight: return pick_enemy(fight);
    case WhoseTurn::name_act: return pick_enemy(list_acts);
    case WhoseTurn::act: return pick_act();
    case WhoseTurn::item: return pick_item();
    case WhoseTurn::mercy: return pick_mercy();
    case WhoseTurn::fight: return aim();
    case WhoseTurn::dialog_nk: return read_result();
    default: return;
  }
}
