/*
 * Keeps an account of the HP lost, with a printed line for each turn in each room. observe()
 * compares the game with what it saw at its last call, so it has to be called once a frame for the
 * counts to mean frames. When the room or the turn's name changes, the finished line is printed
 * and a new one begun. close() prints the line still open, then the total.
 */
#include "lookahead/ledger.h"

#include <fmt/core.h>

#include <ostream>

#include "battle/hit.h"
#include "lookahead/situation.h"
#include "runtime/engine.h"

namespace {

constexpr const char* columns = "{:<26}{:<12}{:>7}{:>9}{:>9}";

std::string hp_text(double hp) { return fmt::format("{:.4g}", hp); }

bool under_fire(WhoseTurn state) {
  return state == WhoseTurn::enemy || state == WhoseTurn::omg_call || state == WhoseTurn::puzzle;
}

/// Some bullets hurt the whole soul. One that vanishes as it hits leaves no name.
std::string_view culprit() {
  if (!exists<obj_decision>()) return "other";
  // Returns at the first bullet found, trying the small hit box before the whole hero, so a bullet
  // that is on the hit box gets the blame over one that only grazes the outline.
  for (const Bullet& bullet : touching<Bullet>(hit_box())) return bullet.kind().name;
  for (const Bullet& bullet : touching<Bullet>(*hero())) return bullet.kind().name;
  return gs().hot ? "heat" : "other";
}

}  // namespace

Ledger::Ledger(std::ostream& output) : output_(output) {
  output_ << fmt::format(columns, "room", "turn", "frames", "HP lost", "HP left") << '\n';
}

void Ledger::observe() {
  const game_state& game = gs();
  if (game.whoseTurn != state_) {
    // Decided only as the state changes, and kept until the next change: an enemy turn is a
    // counter attack when it comes straight after dialog_nk.
    counter_attack_ = state_ == WhoseTurn::dialog_nk && game.whoseTurn == WhoseTurn::enemy;
    state_ = game.whoseTurn;
  }
  const std::string room(room_name(current_room()));
  const std::string turn = turn_name();
  // A card sets its own HP, which is no loss.
  const double lost = room == line_.room ? hp_ - game.hp : 0;
  if (room != line_.room || turn != line_.turn) {
    print_line();
    line_ = {.room = room, .turn = turn};
  }

  line_.frames_under_fire += under_fire(state_);
  // Updated before the early return, so healing raises the mark for the next loss: from 17 up to
  // 20 and then down to 15 counts as 5.
  line_.hp_left = hp_ = game.hp;
  if (lost <= 0) return;
  if (line_.hp_lost == 0) line_.first_hit = engine().frames_run();
  line_.hp_lost += lost;
  total_lost_ += lost;
  line_.lost_to[culprit()] += lost;
}

void Ledger::close() {
  print_line();
  line_ = {};
  output_ << fmt::format("{} HP lost in {} frames\n", hp_text(total_lost_), engine().frames_run());
}

std::string Ledger::turn_name() {
  if (!exists<obj_decision>()) return "-";
  // Turn 3 reads "3 menu" while the player chooses, "3 counter" in a counter attack and "3"
  // otherwise, so one turn can fill several lines.
  const char* part = activity() == Activity::choosing ? " menu" : counter_attack_ ? " counter" : "";
  return fmt::format("{:g}{}", gs().turn, part);
}

void Ledger::print_line() {
  // Leaves out stretches with neither fire nor loss, which would otherwise print a row for each
  // quiet room and menu.
  if (line_.frames_under_fire == 0 && line_.hp_lost == 0) return;
  output_ << fmt::format(columns, line_.room, line_.turn, line_.frames_under_fire,
                         hp_text(line_.hp_lost), hp_text(line_.hp_left));
  if (line_.hp_lost > 0) output_ << "  from frame " << line_.first_hit;
  for (const auto& [cause, hp] : line_.lost_to) output_ << ", " << cause << ' ' << hp_text(hp);
  output_ << std::endl;
}
