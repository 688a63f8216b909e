#include "lookahead/search.h"

#include <limits>

#include "core/game_state.h"
#include "lookahead/moves.h"
#include "lookahead/situation.h"

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();
constexpr int narrowest = 2;
constexpr int hunting_width = 16;  // a narrow beam dodges well enough, but hits only by luck
constexpr int widening = 4;
constexpr int fine_from_width = 32;

// Costs are in HP. The small ones are paid for each beat.
constexpr double least_gain = 0.01;
constexpr double death_cost = 1000;
constexpr double delay_cost = 0.02;        // while there is something to choose or to reach
constexpr double lure_cost = 0.0003;       // for each pixel from it
constexpr double off_center_cost = 1e-7;   // for each pixel from the middle of the box
constexpr double target_cost = 0.01;       // for each hit that a target still needs
constexpr double farthest_counted = 2000;  // pixels
/// How much the beam prefers a cheap future to an unusual one.
constexpr double thrift = 2;

/// A death counts as more than any life holds.
double hp_lost(const Plan& plan) {
  double lost = 0;
  for (const Move& move : plan) lost += move.fatal ? death_cost : move.hp_lost;
  return lost;
}

}  // namespace

struct Search::Task {
  const Tactics& tactics;
  const Plan& earlier;
  Activity activity;
  Timeline::Mark start;
};

/// Where some moves have led.
struct Search::Future {
  Timeline::Mark mark;
  Plan moves = {};
  double hp_lost = 0;
  double cost = 0;
  bool as_earlier = true;  // it has not strayed from the earlier plan

  std::optional<Move> next_of(const Plan& earlier) const {
    if (!as_earlier || moves.size() >= earlier.size()) return std::nullopt;
    return earlier[moves.size()];
  }
};

/// One more move. It holds no copy of the game, since most steps are dropped.
struct Search::Step {
  const Future* from;
  Move move;
  double cost;
  bool as_earlier;
  bool last;
  Bearing bearing;

  Plan moves() const {
    Plan all = from->moves;
    all.push_back(move);
    return all;
  }

  /// Picks the cheapest, the earlier plan's, and then one by one the step that is farthest from
  /// all those picked, for its price.
  static std::vector<Step> varied(const std::vector<Step>& steps, std::size_t width) {
    std::vector<Step> picked;
    std::vector<double> gaps(steps.size(), unlimited);
    std::vector<double> merits(steps.size());
    const auto pick = [&](std::size_t which) {
      if (gaps[which] == 0 && !steps[which].as_earlier) return;
      picked.push_back(steps[which]);
      for (std::size_t i = 0; i < steps.size(); ++i) {
        const double gap = steps[i].bearing.distance_to(steps[which].bearing);
        if (gap >= gaps[i]) continue;
        gaps[i] = gap;
        merits[i] = std::log(gap) - thrift * steps[i].cost;
      }
    };

    const auto cheapest = std::ranges::min_element(steps, {}, &Step::cost);
    const auto earlier = std::ranges::find_if(steps, &Step::as_earlier);
    pick(cheapest - steps.begin());
    if (earlier != steps.end() && earlier != cheapest) pick(earlier - steps.begin());
    while (picked.size() < width) {
      const auto best = std::ranges::max_element(merits);
      if (*best == -unlimited) break;
      pick(best - merits.begin());
    }
    return picked;
  }
};

Plan Search::plan(const Tactics& tactics, const Plan& earlier) {
  const Task task{tactics, earlier, activity(), timeline_.mark()};
  // What the earlier plan loses, the widest beam has already failed to save.
  const double unavoidable = hp_lost(earlier);

  const int first_width = std::min(shots_owed() > 0 ? hunting_width : narrowest, effort_.width);
  Plan best = *beam(task, first_width, 0, unlimited);
  int best_linger = 0;
  const auto improve = [&](int width, int linger) {
    if (at_most(hp_lost(best), unavoidable) && !best.back().fatal) return;
    if (const auto better = beam(task, width, linger, hp_lost(best) - least_gain)) {
      best = *better;
      best_linger = linger;
    }
  };
  for (int width = first_width * widening; width < effort_.width; width *= widening) {
    for (int linger = 0; linger < effort_.beat; ++linger) improve(width, linger);
  }
  improve(effort_.width, best_linger);

  timeline_.return_to(task.start);
  return best;
}

std::optional<Plan> Search::beam(const Task& task, int width, int linger, double most_hp) {
  std::vector<Future> futures{{task.start}};
  std::optional<Plan> best;
  double best_cost = unlimited;

  for (int beats_left = effort_.horizon / effort_.beat + (linger > 0); beats_left-- > 0;) {
    std::vector<Step> steps;
    for (const Future& future : futures) {
      for (const Move move : moves_from(future, task, width, linger)) {
        const Step step = try_move(future, move, task);
        const bool too_dear =
            step.move.fatal || !at_most(future.hp_lost + step.move.hp_lost, most_hp);
        if (too_dear && most_hp != unlimited) continue;
        // Of two deaths the later is better: something may yet turn up.
        const double cost = step.cost + (step.move.fatal ? death_cost * (1 + beats_left) : 0);
        if (cost >= best_cost) continue;
        if (step.last || beats_left == 0) {
          best = step.moves();
          best_cost = cost;
        } else {
          steps.push_back(step);
        }
      }
    }
    if (steps.empty()) break;

    std::vector<Future> next;
    for (const Step& step : Step::varied(steps, width)) next.push_back(follow(step));
    futures = std::move(next);
  }
  return best;
}

std::vector<Move> Search::moves_from(const Future& future, const Task& task, int width,
                                     int linger) {
  timeline_.return_to(future.mark);
  if (future.moves.empty() && linger > 0) return {{held_keys(), linger}};

  std::vector<Move> moves;
  for (const Keys keys : possible_moves(task.tactics, width >= fine_from_width)) {
    moves.push_back({keys, effort_.beat});
  }
  const std::optional<Move> planned = future.next_of(task.earlier);
  if (planned && std::ranges::find(moves, *planned) == moves.end()) moves.push_back(*planned);
  return moves;
}

Search::Step Search::try_move(const Future& from, Move move, const Task& task) {
  move.hp_lost = play(from, move);
  move.fatal = dying();
  const bool last = move.fatal || activity() != task.activity || !engine().running();
  return {.from = &from,
          .move = move,
          .cost = from.cost + move.hp_lost + (last ? 0 : impatience()),
          .as_earlier = from.next_of(task.earlier) == move,
          .last = last,
          .bearing = {}};
}

Search::Future Search::follow(const Step& step) {
  play(*step.from, step.move);
  return {timeline_.mark(), step.moves(), step.from->hp_lost + step.move.hp_lost, step.cost,
          step.as_earlier};
}

/// Gives the HP lost.
double Search::play(const Future& from, Move move) {
  timeline_.return_to(from.mark);
  hold(move.keys);
  double lost = 0;
  for (int frame = 0; frame < move.frames && !dying(); ++frame) lost += run_frame();
  return lost;
}

/// The small costs, which choose among moves that lose the same HP.
double Search::impatience() {
  if (activity() == Activity::choosing) return delay_cost;
  if (!steering() || !hero()) return 0;
  const Point place = hero()->position();
  if (const Instance* goal = lure()) {
    const double way = activity() == Activity::walking ? footpaths_.length(place, goal->position())
                                                       : distance(place, goal->position());
    return delay_cost + lure_cost * std::min(way, farthest_counted);
  }
  const Point middle{(gs().left + gs().right) / 2, (gs().top + gs().bottom) / 2};
  return off_center_cost * distance(place, middle) + target_cost * shots_owed();
}
