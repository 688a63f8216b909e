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

/// The arrows, and pairs of them, that mean something to a soul of this colour.
std::vector<Keys> arrows_for(Characteristic mode) {
  using enum Key;
  std::vector<Keys> arrows{{}, {left}, {right}, {up}, {down}};
  if (mode == Characteristic::green || mode == Characteristic::orange) return arrows;
  arrows.insert(arrows.end(), {{left, up}, {left, down}, {right, up}, {right, down}});

  const auto without = [&](Key floor) {
    std::erase_if(arrows, [=](Keys keys) { return keys.has(floor); });
    return arrows;
  };
  switch (mode) {
    case Characteristic::blue_left: return without(left);
    case Characteristic::blue_right: return without(right);
    case Characteristic::blue_up: return without(up);
    case Characteristic::blue_down: return without(down);
    default: return arrows;
  }
}

std::vector<Keys> steps(bool finely) {
  if (activity() != Activity::enduring) return arrows_for(Characteristic::red);
  const Characteristic mode = gs().characteristic;
  std::vector<Keys> moves = arrows_for(mode);
  if (!finely || mode == Characteristic::green) return moves;
  for (const Keys arrows : arrows_for(mode)) {
    if (arrows != Keys{} || mode == Characteristic::orange) moves.push_back(arrows | Keys{Key::x});
  }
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
