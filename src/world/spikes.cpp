/*
 * Swaps spike tiles between a raised and a lowered kind. raise_spikes and lower_spikes only set a
 * flag; each tile then changes its own kind in its step, so their loops don't alter the set they
 * walk over.
 */
#include "world/spikes.h"

#include "art/world.h"

namespace {

enum Frame { raised, lowered };

void dress(Instance& tile, Frame frame) {
  tile.sprite = spr_spiketile;
  tile.mask = spr_block;
  tile.frame = frame;
  tile.depth = 1000;
}

}  // namespace

void obj_spiketile_on::on_create() { dress(*this, raised); }

void obj_spiketile_on::on_step() {
  if (!blocked) change_kind<obj_spiketile_off>(*this);
}

void obj_spiketile_off::on_create() { dress(*this, lowered); }

void obj_spiketile_off::on_step() {
  if (blocked) change_kind<obj_spiketile_on>(*this);
}

void raise_spikes() {
  for (obj_spiketile_off& tile : each<obj_spiketile_off>()) tile.blocked = true;
}

void lower_spikes() {
  for (obj_spiketile_on& tile : each<obj_spiketile_on>()) tile.blocked = false;
}
