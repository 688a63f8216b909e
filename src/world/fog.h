#pragma once

#include "runtime/particles.h"

/// Fills the room with drifting fog, in place of any that was there.
class obj_fog_creator : public Kind<obj_fog_creator> {
  void on_create() override;
  void on_destroy() override { fog.destroy(); }

  Ref<ParticleSystem> fog;
};
