#include "encounters/marigold/show/menu_attack.h"

#include "battle/battle.h"
#include "battle/buttons.h"
#include "encounters/marigold/bullets/stars.h"

namespace {

void rain_on(Command one, Command other) {
  for (Command command : {one, other}) create_star(command_place(command).x, -10, 270, 18, 7);
}

bool list_open() {
  using enum WhoseTurn;
  constexpr std::array lists{name_fight, name_act, act, item, mercy};
  return std::ranges::count(lists, gs().whoseTurn) > 0;
}

}  // namespace

void obj_menu_attack::on_alarm(int) {
  const bool even = cnt++ % 2 == 0;
  if (gs().whoseTurn == WhoseTurn::me) {
    even ? rain_on(Command::fight, Command::mercy) : rain_on(Command::act, Command::item);
  } else if (list_open() && even) {
    for (double row : {287, 357}) create_star(650, row, 180, 18, 7);
  } else if (list_open()) {
    create_star(-10, 322, 0, 18, -7);
  }
  alarm[0] = 15;
}
