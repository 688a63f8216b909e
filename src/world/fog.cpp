/*
 * Covers the room with one stream of drifting puffs that belongs to its creator and goes with it.
 */
#include "world/fog.h"

#include "runtime/room.h"
#include "world/figure.h"

namespace {

constexpr Color marsh_mist{160, 164, 216};

constexpr ParticleType puff{
    .shape = ParticleShape::cloud,
    .size = {2, 2.5},
    .growth = 0.01,
    .speed = {0.1, 0.2},
    .speed_wiggle = 0.05,
    .heading = {0, 360},
    .heading_wiggle = 1,
    .faces_heading = true,
    .birth_color = marsh_mist,
    .death_color = marsh_mist,
    .birth_alpha = 0,
    .midlife_alpha = 0.4,
    .death_alpha = 0,
};

}  // namespace

void obj_fog_creator::on_create() {
  // A room's play_music runs again after a battle, and without this each call would thicken the
  // fog.
  for (obj_fog_creator& older : each<obj_fog_creator>()) {
    if (&older != this) older.destroy();
  }
  fog = create<ParticleSystem>();
  fog->depth = walker_depth - 1;
  fog->stream(puff, room_area(), 1);
}
