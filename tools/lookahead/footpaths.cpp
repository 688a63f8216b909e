/*
 * Measures walks by flooding a grid of cells outward from the goal, one breadth-first pass that
 * gives the length from every cell it reaches. The result is stored and used again as long as the
 * room, its number of walls and the goal's cell are the same. A query then only compares the four
 * cells beside the start.
 */
#include "lookahead/footpaths.h"

#include <queue>

#include "world/overworld_room.h"

namespace {

constexpr double no_way = 10000;

/// The cells of the room, numbered in reading order.
class Grid {
 public:
  int size() const { return columns_ * rows_; }

  int cell_at(Point place) const {
    // A place outside the room counts as the nearest cell on its edge. That also lets beside()
    // step over the edge: it gets the same cell back, not an index out of range.
    return std::clamp(static_cast<int>(place.y / cell_size), 0, rows_ - 1) * columns_ +
           std::clamp(static_cast<int>(place.x / cell_size), 0, columns_ - 1);
  }
  Point center(int cell) const {
    return Point{cell % columns_ + 0.5, cell / columns_ + 0.5} * cell_size;
  }
  std::array<int, 4> beside(int cell) const {
    const auto toward = [&](int heading) {
      return cell_at(center(cell) + polar(cell_size, heading));
    };
    return {toward(0), toward(90), toward(180), toward(270)};
  }

 private:
  int columns_ = static_cast<int>(std::ceil(room_area().width() / cell_size));
  int rows_ = static_cast<int>(std::ceil(room_area().height() / cell_size));
};

bool walled(Point place) {
  for (const obj_block& block : each<obj_block>()) {
    if (block.covers(place)) return true;
  }
  return false;
}

std::vector<double> lengths_to(int goal, const Grid& grid) {
  std::vector<double> lengths(grid.size(), no_way);
  lengths[goal] = 0;
  for (std::queue<int> front({goal}); !front.empty(); front.pop()) {
    for (const int next : grid.beside(front.front())) {
      // All steps are equally long, so the first length a cell gets is its shortest, and no_way
      // doubles as the mark of a cell not yet reached. A cell counts as walled by its center
      // alone.
      if (lengths[next] != no_way || walled(grid.center(next))) continue;
      lengths[next] = lengths[front.front()] + cell_size;
      front.push(next);
    }
  }
  return lengths;
}

}  // namespace

double Footpaths::length(Point from, Point to) {
  const Grid grid;
  const int here = grid.cell_at(from);
  const int goal = grid.cell_at(to);
  if (here == goal) return distance(from, grid.center(goal));

  std::vector<double>& lengths = lengths_[{current_room(), count<obj_block>(), goal}];
  // Looking up a new layout makes an empty entry, which is filled here once.
  if (lengths.empty()) lengths = lengths_to(goal, grid);
  double shortest = no_way;
  for (const int next : grid.beside(here)) {
    shortest = std::min(shortest, distance(from, grid.center(next)) + lengths[next]);
  }
  // With no way through, each sum is at least no_way, so the answer is exactly no_way.
  return shortest;
}
