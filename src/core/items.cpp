/*
 * Carries out what the player does with the chosen item, on the shared game state. Eating and
 * equipping change stats and slots and return a report, which use() types into the box; the other
 * actions type theirs through narrate(). Free slots hold 0 and deletion closes the gap, so an
 * item's number or name is read before its slot changes.
 */
#include "core/items.h"

#include <algorithm>
#include <utility>

#include "audio/core.h"
#include "core/core.h"
#include "core/effects/screen_capture.h"
#include "core/typewriter.h"

namespace {

const std::string next_line = "|\r\n\t";

int& chosen_slot() { return gs().item_list.at(gs().item_option); }

std::string maxed_out() { return tr("Your HP was maxed out.", "你的HP回满了。"); }

std::string longer_invincibility() {
  return tr("Your invincible time was extended.", "你的无敌时间延长了。");
}

// These three answer with the report to type.

std::string eat(int food) {
  game_state& game = gs();
  if (food == items::noisy_hot_dog) {
    mm_play(snd_shit);
    create<obj_shit_surf>().alarm[obj_shit_surf::end] = 45;
  } else {
    mm_play(snd_eat);
  }
  item_delete(game.item_option);

  if (food == items::last_dream) {
    game.hp = game.hp_max;
    game.hope = true;
    return tr("The dream came true!", "梦想成真了！") + next_line + maxed_out() + next_line +
           longer_invincibility();
  }
  const std::string name = item_name(food);
  const std::string ate = tr("You ate " + name + ".", "你吃掉了" + name + "。") + next_line;
  // With 15 of 20 HP a heal of 10 would reach 25, so HP stops at 20 and the report names no
  // amount.
  if (at_least(game.hp + item_effect(food), game.hp_max)) {
    game.hp = game.hp_max;
    return ate + maxed_out();
  }
  game.hp += item_effect(food);
  const std::string healed = std::to_string(item_effect(food));
  return ate + tr("You recovered " + healed + "hp.", "你恢复了" + healed + "点HP。");
}

/// What comes off takes the slot of what goes on.
std::string equip(int& worn, int& bonus, Bilingual stat) {
  mm_play(snd_equip);
  // After the swap worn is the new item, so the bonus and the name must be read below it.
  std::swap(worn, chosen_slot());
  bonus = item_effect(worn);
  const std::string name = item_name(worn);
  const std::string gain = std::to_string(bonus);
  return tr("You equiped " + name + ".", "你装备了" + name + "。") + next_line +
         tr("Your " + tr(stat) + " increased by " + gain + ".",
            "你的" + tr(stat) + "提升了" + gain + "点。");
}

std::string put_to_use(int item) {
  game_state& game = gs();
  // Food is tested first: a bandage taken off returns to the bag as number 1, and using it again
  // eats it.
  if (is_food(item)) return eat(item);
  if (is_weapon(item)) return equip(game.arm, game.atk_add, {"atk", "攻击"});
  // Whatever is neither food nor weapon is worn as armour, so use() has to turn away 0 and the
  // twig first.
  const std::string report = equip(game.armor, game.def_add, {"def", "防御"});
  return item == items::reading_glasses ? report + next_line + longer_invincibility() : report;
}

void narrate(std::string text) {
  // Labels outlive the change to dialog, so they have to be removed by hand.
  destroy_all<menu_text_static>();
  gs().whoseTurn = WhoseTurn::dialog;
  type_in_box(std::move(text), {.voice = snd_other_say});
}

}  // namespace

menu_text* use() {
  destroy_all<menu_text_static>();
  gs().whoseTurn = WhoseTurn::dialog_nk;
  const int item = chosen_slot();
  if (item == items::twig || item == items::none) {
    // The closing key waits for the count, which an interrupted text may have left anywhere.
    gs().menu_text_index = 0;
    return nullptr;
  }
  return &type_in_box(put_to_use(item));
}

void explain() { narrate(item_info(chosen_slot())); }

void threw() {
  // Read now, since item_delete() moves the next item into this slot.
  const std::string name = item_name(chosen_slot());
  narrate(tr("You dropped " + name + ".", "你丢掉了" + name + "。"));
  item_delete(gs().item_option);
}

bool item_add(int item) {
  const auto empty = std::ranges::find(gs().item_list, items::none);
  if (empty == gs().item_list.end()) return false;
  *empty = item;
  return true;
}

// Slots that start 3, 5, 7 start 5, 7 once slot 0 is deleted; for the last slot the loop does not
// run and it is just cleared.
void item_delete(int slot) {
  Inventory& slots = gs().item_list;
  for (int i = slot; i + 1 < inventory_size; ++i) slots.at(i) = slots.at(i + 1);
  slots.back() = items::none;
}

int items_carried() {
  return inventory_size - static_cast<int>(std::ranges::count(gs().item_list, items::none));
}

bool check_phone() {
  return std::ranges::any_of(gs().phone_list, [](int phone) { return phone > 0; });
}
