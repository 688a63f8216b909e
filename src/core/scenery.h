/*
 * Defines a passive sprite object and a helper that creates one at a given depth.
 */
#pragma once

#include "runtime/kind.h"

/// Just shows a sprite.
class Scenery : public Kind<Scenery> {};

inline Scenery& place_scenery(Sprite sprite, double x, double y, double depth) {
  auto& scenery = create<Scenery>(x, y);
  scenery.sprite = sprite;
  scenery.depth = depth;
  return scenery;
}
