/*
 * Turns the state of the battle menu into the one key to press next. The choice is made afresh on
 * each call, with healing before armor and armor before fighting. The key then follows from where
 * the cursor stands, so nothing has to be remembered between calls.
 */
#include "lookahead/menus.h"

#include "battle/buttons.h"
#include "core/game_state.h"
#include "core/items.h"

namespace {

struct Choice {
  Command command;
  int entry = 0;  // of the acts or the items
};

/// The food whose worth is nearest to the missing HP.
std::optional<int> best_food() {
  const auto misfit = [](int slot) {
    return std::abs(item_effect(gs().item_list[slot]) - (gs().hp_max - gs().hp));
  };
  std::optional<int> best;
  for (int slot = 0; slot < inventory_size; ++slot) {
    // The strict comparison keeps the earlier slot on a tie. With 12 HP missing, foods worth 10
    // and 15 miss by 2 and 3, so the 10 is taken.
    if (is_food(gs().item_list[slot]) && (!best || misfit(slot) < misfit(*best))) best = slot;
  }
  return best;
}

std::optional<int> better_armor() {
  for (int slot = 0; slot < inventory_size; ++slot) {
    const int item = gs().item_list[slot];
    if (is_armor(item) && item_effect(item) > gs().def_add) return slot;
  }
  return std::nullopt;
}

Choice sensible_choice(const Tactics& tactics) {
  if (gs().hp < tactics.heal_below * gs().hp_max) {
    if (const auto slot = best_food()) return {Command::item, *slot};
    if (tactics.healing_act) return {Command::act, *tactics.healing_act};
  }
  if (const auto slot = better_armor()) return {Command::item, *slot};
  return {Command::fight};
}

/// The short way round a ring of `count` places, and confirm on arrival.
Key toward(int wanted, int cursor, int count, Key back, Key forth) {
  // From 0 to 5 of 6, ahead is 5 and 10 > 6, so it goes back; an exact half goes forth.
  const int ahead = (wanted - cursor + count) % count;
  return ahead == 0 ? Key::z : 2 * ahead <= count ? forth : back;
}

}  // namespace

Key next_menu_key(const Tactics& tactics) {
  const auto [command, entry] = sensible_choice(tactics);
  const game_state& game = gs();
  if (game.whoseTurn == WhoseTurn::me) {
    return toward(static_cast<int>(command), game.option, command_count, Key::left, Key::right);
  }
  // The submenu of another command is open, so back out of it first.
  if (game.option != static_cast<int>(command)) return Key::x;

  switch (game.whoseTurn) {
    case WhoseTurn::item:
      return toward(entry, game.item_option, inventory_size, Key::up, Key::down);
    case WhoseTurn::act:  // three rows of two
      if (game.act_option % 2 != entry % 2) return Key::right;
      return toward(entry / 2, game.act_option / 2, 3, Key::up, Key::down);
    default: return Key::z;
  }
}
