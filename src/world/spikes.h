// Spike tiles: two kinds that turn into each other in the step after `blocked` changes.
#pragma once

#include "world/overworld_room.h"

/// Raised, and so a wall.
class obj_spiketile_on : public Kind<obj_spiketile_on, obj_block> {
 public:
  bool blocked = true;

 private:
  void on_create() override;
  void on_step() override;
};

class obj_spiketile_off : public Kind<obj_spiketile_off> {
 public:
  bool blocked = false;

 private:
  void on_create() override;
  void on_step() override;
};

/// Both act on every tile of the room.
void raise_spikes();
void lower_spikes();
