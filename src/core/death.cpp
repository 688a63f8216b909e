#include "core/death.h"

#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"
#include "core/save_file.h"
#include "core/walker.h"

namespace {

constexpr int beat = 30;  // frames between the steps of a death
constexpr int shard_count = 5;

class soul_slice : public Kind<soul_slice> {
  void on_create() override {
    sprite = spr_soul_slice;
    frame_speed = 0.5;
    set_vspeed(random_int(-20, 0));
    set_hspeed(random_int(-15, 15));
  }
  void on_step() override { set_vspeed(vspeed() + 1); }
};

}  // namespace

void start_death() {
  if (gs().die) return;
  gs().die = true;
  go_to_room(Room::soul_break_animate);
  if (Walker* walker = first<Walker>()) {
    if (!walker->visible) walker->alarm[Walker::after_death] = 2;
    walker->visible = false;
  }
  for (DeathWitness& witness : each<DeathWitness>()) witness.on_death();
}

void soul_break_objects::on_create() {
  sprite = spr_soul_break_objects;
  visible = false;
  alarm[crack] = beat;
}

void soul_break_objects::on_alarm(int which) {
  switch (which) {
    case crack:
      mm_play(snd_break);
      move_to({gs().die_x, gs().die_y});
      visible = true;
      alarm[end] = beat;
      break;
    case end:
      if (DeathEnding* ending = first<DeathEnding>()) {
        ending->take_over(*this);
      } else {
        shatter();
      }
      break;
    // The room after the death room, wherever the heart happens to stand.
    case leave: go_to_room(Room::game_over); break;
  }
}

void soul_break_objects::shatter() {
  mm_play(snd_slice);
  visible = false;
  for (int i = 0; i < shard_count; ++i) create<soul_slice>(position());
  alarm[leave] = beat;
}

void build_soul_break_animate() {
  const game_state& game = gs();
  create<soul_break_objects>();
  if (game.death_ending && game.death_ending_room == game.cur_room) {
    create(*game.death_ending, 0, 0);
  }
  // A room kept for the return from the battle would come back in the middle of its encounter.
  release_kept_rooms();
  mm_stop_all();
  death_save();
}
