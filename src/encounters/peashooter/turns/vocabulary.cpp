/*
 * Breaks formations and aimed blasters down into single spawn calls, keeping no state between
 * them.
 */
#include "encounters/peashooter/turns/vocabulary.h"

namespace peashooter_turns {

void gapped_column(PeaSpawner pea, double x, double above, double below, int each, double heading,
                   double speed, SpawnFlags flags) {
  // The count is per side: 4 makes 8 peas. The first pair sits exactly on `above` and `below`, so
  // these two are the edges of the gap and later peas only move away from it.
  for (int i = 0; i < each; ++i) {
    pea(x, above - pitch * i, heading, speed, flags);
    pea(x, below + pitch * i, heading, speed, flags);
  }
}

void gapped_row(PeaSpawner pea, double left, double right, double y, int each, double heading,
                double speed) {
  for (int i = 0; i < each; ++i) {
    pea(left - pitch * i, y, heading, speed, {});
    pea(right + pitch * i, y, heading, speed, {});
  }
}

void blaster(Point place, double heading, int wait, double width, Entrance entrance) {
  create_peablaster(place.x, place.y, heading, wait, width, entrance);
}

void blaster_at(Point target, double range, double heading, int wait, double width,
                Entrance entrance) {
  blaster(target - polar(range, heading), heading, wait, width, entrance);
}

}  // namespace peashooter_turns
