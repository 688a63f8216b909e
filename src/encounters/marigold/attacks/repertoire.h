// All that Marigold's turns are made of.
#pragma once

#include "battle/battle.h"
#include "encounters/marigold/bullets/coins.h"
#include "encounters/marigold/bullets/rainbow.h"
#include "encounters/marigold/bullets/stars.h"
#include "encounters/marigold/bullets/toys.h"
#include "encounters/marigold/emitters/basketball.h"
#include "encounters/marigold/emitters/blaster.h"
#include "encounters/marigold/emitters/jackbox.h"
#include "encounters/marigold/emitters/newspaper.h"
#include "encounters/marigold/emitters/sword.h"
#include "encounters/marigold/emitters/turret.h"
#include "encounters/marigold/marigold.h"

namespace repertoire {

/// Marigold leaves the stage to the box and the soul.
inline void set_scene(BoxEdges edges, Point soul_at = arena_center) {
  marigold().vanish();
  set_box(edges, 10);
  soul().move_to(soul_at);
}

/// Called every frame, it drags the box along.
inline void pull_box(BoxEdges edges, Point by) {
  set_box(edges.left + by.x, edges.right + by.x, edges.top + by.y, edges.bottom + by.y, 1);
}

inline double any_angle() { return random_real(0, 360); }

}  // namespace repertoire
