#pragma once

#include "runtime/particles.h"

/// An instance's own particles. The owner clears them when it is destroyed.
class Sparks {
 public:
  static constexpr double depth = -1;

  void burst(const ParticleType& type, Point place, int count);
  /// Two shards of the heart fly up from the soul.
  void chip_soul();
  void clear() const { ps.destroy(); }

 private:
  Ref<ParticleSystem> ps;  // made at the first burst
};
