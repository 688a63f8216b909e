/*
 * Alarm 0 sets itself again every 15 frames to launch a volley. The turn state decides whether it
 * falls on the buttons or crosses a list, and its parity picks the outer or inner lanes.
 */
#include "encounters/marigold/show/menu_attack.h"

#include "battle/battle.h"
#include "battle/buttons.h"
#include "encounters/marigold/bullets/stars.h"

namespace {

void rain_on_buttons(bool outer) {
  using enum Command;
  for (Command command : outer ? std::array{fight, mercy} : std::array{act, item}) {
    create_star(command_place(command).x, -10, 270, 18, 7);
  }
}

void cross_list(bool outer) {
  if (!outer) return create_star(-10, 322, 0, 18, -7);
  for (double row : {287, 357}) create_star(650, row, 180, 18, 7);
}

bool list_open() {
  using enum WhoseTurn;
  constexpr std::array lists{name_fight, name_act, act, item, mercy};
  return std::ranges::count(lists, gs().whoseTurn) > 0;
}

}  // namespace

void obj_menu_attack::on_alarm(int) {
  // The count advances even when nothing is launched, so outer and inner lanes alternate by time.
  const bool outer = cnt++ % 2 == 0;
  if (gs().whoseTurn == WhoseTurn::me) rain_on_buttons(outer);
  if (list_open()) cross_list(outer);
  alarm[0] = 15;
}
