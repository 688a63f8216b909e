/*
 * Runs the overworld's menu through a cursor object that reads the keys each frame, with the
 * shared whoseTurn as its state: one value for the list of entries and one for each page or
 * sub-page. Confirm leads deeper and cancel leads back. Page labels carry a flag, so leaving a
 * page removes them while the entries stay. Choosing an item action ends the cursor and hands over
 * to a second object, which acts, waits for the report to be read and closes the box.
 */
#include "world/bag_menu.h"

#include <fmt/format.h>

#include <utility>

#include "audio/core.h"
#include "core/core.h"
#include "core/cursor.h"
#include "core/items.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "world/dialog_band.h"
#include "world/heart.h"

namespace {

enum MenuEntry { item_entry, stat_entry, call_entry };
enum ItemAction { use_action, info_action, drop_action, action_count };

// Every place here is measured from the view's corner.
constexpr Point menu_cursor{70, 80};
constexpr Point page_cursor{212, 80};
constexpr Point page_text{222, 65};
constexpr int action_row = inventory_size;  // under the last slot

Point row(int index) { return {0, option_pitch * index}; }
Point action_column(int index) { return {by_language(112.0, 143.0) * index, 0}; }

Rect in_view(Rect rect) {
  return rect_at(view().x + rect.left, view().y + rect.top, rect.width(), rect.height());
}

// Returns the label so that the caller can still change it, as page_label does with the flag and
// open_bag_menu with the colour.
menu_text_static& label(std::string text, Point place) {
  const auto [x, y] = view().corner() + place;
  return set_menu_text_static(std::move(text), x, y, {.star = false});
}

/// A label that goes when its page is left.
void page_label(std::string text, Point place) { label(std::move(text), place).flag = true; }

// At max_lv there is no next level to aim for, so the goal stays that of max_lv itself.
int exp_goal() { return exp_level(std::min(gs().lv + 1, max_lv)); }

void list_items() {
  for (int slot = 0; slot < inventory_size; ++slot) {
    page_label(item_name(gs().item_list[slot]), page_text + row(slot));
  }
  constexpr Bilingual actions[] = {{"Use", "使用"}, {"Info", "查看"}, {"Drop", "丢弃"}};
  for (int action = 0; action < action_count; ++action) {
    page_label(tr(actions[action]), page_text + row(action_row) + action_column(action));
  }
}

void list_stats() {
  const game_state& game = gs();
  const std::string lines[] = {
      game.name,
      fmt::format("LV: {}", game.lv),
      "HP",
      "EXP",
      fmt::format("{}{}  {}{}", tr("AT: ", "攻击："), game.atk, tr("DF: ", "防御："), game.def),
      tr("Weapon:", "武器："),
      fmt::format("{}({})", item_name(game.arm), game.atk_add),
      tr("Armor:", "防具："),
      fmt::format("{}({})", item_name(game.armor), game.def_add),
      fmt::format("{}{}", tr("Gold: ", "金币："), game.gold),
  };
  Point place{204, 65};
  for (const std::string& line : lines) {
    page_label(line, place);
    place = place + row(1);
  }
  // The two figures stand clear of their bars.
  const Point figures{332, 65};
  // Rows 2 and 3 are the places of HP and EXP in the list above; a line inserted before them must
  // move these figures and the bars too.
  page_label(fmt::format("{}/{}", number_text(game.hp), game.hp_max), figures + row(2));
  page_label(fmt::format("{}/{}", game.xp, exp_goal()), figures + row(3));
}

void list_phones() {
  for (int slot = 0; slot < std::ssize(gs().phone_list); ++slot) {
    page_label(phone_name(gs().phone_list[slot]), page_text + row(slot));
  }
}

void draw_bar(Point corner, double share, Color back, Color front) {
  fill_rect(in_view(rect_at(corner.x, corner.y, 60, 20)), back);
  fill_rect(in_view(rect_at(corner.x, corner.y, 60 * share, 20)), front);
}

void draw_stat_bars() {
  draw_bar({244, by_language(142.0, 140.0)}, gs().hp / gs().hp_max, {191, 0, 0}, colors::yellow);
  // The 1.0 keeps the division fractional: 15 of 60 gives 0.25 and a bar 15 wide, where
  // whole-number division would give 0.
  draw_bar({264, by_language(177.0, 172.0)}, 1.0 * gs().xp / exp_goal(), colors::grey, {0, 255, 0});
}

/// Runs an item action once the box stands in its band, and closes the report.
class obj_dialog_shower : public Kind<obj_dialog_shower> {
 public:
  // Set by the creator once create has returned, too late for on_create to read, so the choice is
  // acted on in the alarm.
  int cur_action = use_action;

 private:
  enum Alarm { act };

  void on_create() override { alarm[act] = 3; }
  void on_alarm(int) override {
    if (cur_action == use_action) use_item();
    if (cur_action == info_action) explain();
    if (cur_action == drop_action) threw();
  }
  void on_step() override {
    // The report stays until the turn has come to dialog and its text is fully typed; a confirm
    // before that is ignored here.
    if (gs().whoseTurn != WhoseTurn::dialog || !confirm_pressed() || !menu_text_done()) return;
    destroy_all<menu_text>();
    close_dialog();
    destroy();
  }

  static void use_item() {
    // An item may yield no report, and then there is no voice to set. The turn passes to dialog
    // either way, which on_step waits for.
    if (menu_text* report = use()) report->snd = snd_other_say;
    gs().whoseTurn = WhoseTurn::dialog;
  }
};

/// The menu's cursor, which runs the menu. whoseTurn says which page is open.
class MenuHeart : public Kind<MenuHeart, obj_soul_overworld> {
  using enum WhoseTurn;

  void on_create() override {
    obj_soul_overworld::on_create();
    depth = 0;
  }

  void on_step() override {
    // Both keys are read before any branch because fresh also stores their state; after a skipped
    // call, a key held all along would look newly pressed.
    const bool cancel = fresh(cancel_pressed() || cancel_held(), keepXpressing);
    const bool menu_key =
        fresh(menu_pressed() || key_held(Key::c) || key_held(Key::ctrl), keepCpressing);
    // The menu key closes from any page, cancel only from the list of entries. Elsewhere cancel
    // goes back one step, and it wins over a confirm in the same frame.
    if (menu_key || (cancel && gs().whoseTurn == bag)) return close();
    if (cancel) {
      go_back();
    } else {
      answer_keys();
    }
    move_to(view().corner() + cursor());
    // The stat page has nothing to choose, so the heart turns transparent. The object itself must
    // keep drawing, as the panel and the bars come from its on_draw.
    alpha = gs().whoseTurn == bag_state ? 0 : 1;
  }

  void on_draw() override {
    if (gs().whoseTurn != bag) {
      const Rect panel = in_view(bag_page_panel);
      fill_rect(panel, colors::black);
      outline_rect({panel.left - 2, panel.top - 2, panel.right + 2, panel.bottom + 2}, 4,
                   colors::interface_green);
    }
    if (gs().whoseTurn == bag_state) draw_stat_bars();
    draw_self();
  }

  /// A key counts once, however long it is held.
  static bool fresh(bool down, bool& was_down) { return !std::exchange(was_down, down) && down; }

  static Point cursor() {
    const game_state& game = gs();
    switch (game.whoseTurn) {
      case bag_item: return page_cursor + row(game.item_option);
      case bag_item_option:
        // With a column width of 112, option 2 stands at x 212 + 2 * 112 = 436, on the row under
        // the last slot.
        return page_cursor + row(action_row) + action_column(game.item_option_option);
      case bag_phone: return page_cursor + row(game.phone_option);
      default: return menu_cursor + row(game.option);
    }
  }

  void answer_keys() {
    game_state& game = gs();
    switch (game.whoseTurn) {
      case bag:
        // The count is one past the last entry within reach: 3 with a phone, 2 without. CALL must
        // stay last in MenuEntry, and open_page need not ask for the phone again.
        move_cursor(game.option, check_phone() ? call_entry + 1 : stat_entry + 1);
        if (confirm_pressed()) open_page();
        break;
      case bag_item:
        move_cursor(game.item_option, inventory_size);
        // The cursor can rest on an empty slot, but confirming there does nothing.
        if (confirm_pressed() && game.item_list[game.item_option] != items::none) {
          game.item_option_option = use_action;
          turn_to(bag_item_option);
        }
        break;
      case bag_item_option:
        move_cursor(game.item_option_option, action_count, Key::left, Key::right);
        if (confirm_pressed()) act_on_item();
        break;
      case bag_phone:
        move_cursor(game.phone_option, static_cast<int>(game.phone_list.size()));
        if (confirm_pressed() && game.phone_list[game.phone_option] != 0) mm_play(snd_choose);
        break;
      default: break;
    }
  }

  static void turn_to(WhoseTurn page) {
    mm_play(snd_choose);
    gs().whoseTurn = page;
  }

  static void open_page() {
    game_state& game = gs();
    // With nothing carried, ITEM matches no branch and confirm is silently ignored, in keeping
    // with its grey label.
    if (game.option == item_entry && items_carried() > 0) {
      game.item_option = 0;
      turn_to(bag_item);
      list_items();
    } else if (game.option == stat_entry) {
      turn_to(bag_state);
      list_stats();
    } else if (game.option == call_entry) {
      game.phone_option = 0;
      turn_to(bag_phone);
      list_phones();
    }
  }

  void act_on_item() {
    mm_play(snd_choose);
    // Takes the entries away too, flagged or not, since the menu does not return after an action.
    destroy_all<menu_text_static>();
    open_band();
    create<obj_dialog_shower>().cur_action = gs().item_option_option;
    destroy();
  }

  static void go_back() {
    mm_play(snd_select);
    // The slots and the actions share one page, so stepping back between them leaves the labels
    // alone.
    if (gs().whoseTurn == bag_item_option) {
      gs().whoseTurn = bag_item;
      return;
    }
    for (menu_text_static& text : each<menu_text_static>()) {
      if (text.flag) text.destroy();
    }
    gs().whoseTurn = bag;
  }

  void close() {
    mm_play(snd_select);
    destroy_all<menu_text_static>();
    close_dialog();
    destroy();
  }

  bool keepXpressing = false;
  bool keepCpressing = true;  // the press that opened the menu
};

}  // namespace

void open_bag_menu() {
  mm_play(snd_choose);
  gs().whoseTurn = WhoseTurn::bag;
  slide_box_in_view({48, by_language(170.0, 158.0), 48, 183});

  const Point entries{90, 65};
  menu_text_static& item = label(tr("ITEM", "物品"), entries + row(item_entry));
  if (items_carried() == 0) item.color = colors::grey;
  label(tr("STAT", "状态"), entries + row(stat_entry));
  if (check_phone()) label(tr("CALL", "电话"), entries + row(call_entry));
  // The option is not reset on opening, so the heart starts at the first entry and its first step
  // moves it to the one chosen last.
  create<MenuHeart>(view().corner() + menu_cursor);
}
