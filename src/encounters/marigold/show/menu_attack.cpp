#include "encounters/marigold/show/menu_attack.h"

#include "battle/battle.h"
#include "battle/buttons.h"
#include "encounters/marigold/bullets/stars.h"

namespace {

void throw_star(double x, double y, double heading, double spin) {
  create_star(x, y, heading, 18, spin).depth = depths::buttons - 1;
}

void rain_on(Command one, Command other) {
  for (Command command : {one, other}) throw_star(command_place(command).x, -10, 270, 7);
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
    for (double row : {287, 357}) throw_star(650, row, 180, 7);
  } else if (list_open()) {
    throw_star(-10, 322, 0, -7);
  }
  alarm[0] = 15;
}
