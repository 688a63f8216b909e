#include "lookahead/moves.h"

#include "battle/fight.h"
#include "core/game_state.h"
#include "lookahead/situation.h"

namespace {

constexpr double arms_length = 80;
/// Half of what the pointer sweeps in a beat, so that it cannot slip past.
constexpr double good_aim = 45;

/// Confirm turns pages, shoots and calls for help, so it is tapped all the time. The exceptions
/// are where it would pick the wrong thing, and after a win, where it would restart the game.
Keys confirming() {
  if (gs().whoseTurn == WhoseTurn::won) return {};
  if (gs().whoseTurn == WhoseTurn::fight) {
    if (std::abs(the<fight_pointer>().x - screen_width / 2) > good_aim) return {};
  }
  if (lure() && distance(lure()->position(), hero()->position()) > arms_length) return {};
  return tap(Key::z);
}

std::vector<Keys> steps(bool finely) {
  using enum Key;
  std::vector<Keys> moves{{left}, {right}, {up}, {down}};
  const bool in_battle = activity() != Activity::walking;
  const Characteristic mode = in_battle ? gs().characteristic : Characteristic::red;
  if (mode != Characteristic::green && mode != Characteristic::orange) {
    moves.insert(moves.end(), {{left, up}, {left, down}, {right, up}, {right, down}});
  }
  if (finely && in_battle && mode != Characteristic::green) {
    for (const Keys move : std::vector(moves)) moves.push_back(move | Keys{x});
  }
  moves.insert(moves.begin(), Keys{});
  return moves;
}

}  // namespace

std::vector<Keys> possible_moves(const Tactics& tactics, bool finely) {
  if (activity() == Activity::choosing) {
    // Even a menu can be under fire, and then the cursor must wait or step aside.
    std::vector<Keys> moves = steps(false);
    moves.insert(moves.begin(), tap(next_menu_key(tactics)));
    return moves;
  }
  std::vector<Keys> moves = steering() ? steps(finely) : std::vector<Keys>{{}};
  for (Keys& move : moves) move = move | confirming();
  return moves;
}
