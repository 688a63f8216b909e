/*
 * Creates one ParticleSystem at the first burst, sets its depth then, and reuses it for later
 * bursts, those of chip_soul included.
 */
#include "encounters/peashooter/sparks.h"

#include "art/core.h"
#include "battle/soul.h"

void Sparks::burst(const ParticleType& type, Point place, int count) {
  if (!ps) {
    ps = create<ParticleSystem>();
    ps->depth = depth;
  }
  ps->burst(type, place, count);
}

void Sparks::chip_soul() {
  const ParticleType shard{
      .sprite = spr_soul_slice,
      .animated = true,
      .speed = {5, 6},
      .heading = {80, 110},
      .gravity = 0.5,
  };
  burst(shard, soul().position(), 2);
}
