// The words that the Peashooter's turns are written in.
#pragma once

#include "attacks/peablaster.h"
#include "attacks/peas.h"
#include "attacks/suns.h"
#include "battle/battle.h"
#include "battle/platforms.h"
#include "encounters/peashooter/peashooter.h"

namespace peashooter_turns {

using enum Entrance;
using enum obj_peashooter_battle_head::Face;

using PeaSpawner = Pea& (*)(double, double, double, double, SpawnFlags);
inline Pea& plain(double x, double y, double heading, double speed, SpawnFlags flags = {}) {
  return create_pea_normal(x, y, heading, speed, flags);
}
inline Pea& hot(double x, double y, double heading, double speed, SpawnFlags flags = {}) {
  return create_hot_pea_normal(x, y, heading, speed, flags);
}
inline Pea& cold(double x, double y, double heading, double speed, SpawnFlags flags = {}) {
  return create_cold_pea_normal(x, y, heading, speed, flags);
}

using wall::from_floor;
using wall::from_top;
using wall::pitch;

inline constexpr Point middle{320, 322};
inline constexpr BoxEdges right_square{481, 616, 255, 390};

/// How far back a stream's next pea starts, so that its peas fly a whole pitch apart. `stride` is
/// the pitch less the way that a pea goes between two firings.
inline double stagger(int stride, int firing) { return stride * firing % static_cast<int>(pitch); }

/// The bend of a gap that sweeps ever more gently from column to column.
inline double sweep(int column, double columns) { return 39 * std::tan(1 - column / columns); }

/// An upright wall: `each` peas going up from `above`, and as many going down from `below`.
void gapped_column(PeaSpawner pea, double x, double above, double below, int each, double heading,
                   double speed, SpawnFlags flags = {});
/// The same lying down: from `left` leftward, and from `right` rightward.
void gapped_row(PeaSpawner pea, double left, double right, double y, int each, double heading,
                double speed);

void blaster(Point place, double heading, int wait, double width, Entrance entrance);
/// A blaster that fires through `target` from `range` pixels away.
void blaster_at(Point target, double range, double heading, int wait, double width,
                Entrance entrance);

}  // namespace peashooter_turns
