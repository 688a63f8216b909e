#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/room.h"

/// Measures walks round the walls of the overworld's rooms.
class Footpaths {
 public:
  /// In pixels, in the room as it stands.
  double length(Point from, Point to);

 private:
  using Layout = std::tuple<Room, int, int>;  // with the number of walls, and the goal's cell

  std::map<Layout, std::vector<double>> lengths_;  // from each cell
};
