/*
 * Makes the one walker and the one play clock, each after destroying any before it, and returns
 * the player to black_room when the respawn alarm rings.
 */
#include "core/walker.h"

#include "core/box.h"
#include "core/game_state.h"
#include "core/room_table.h"

namespace {

const KindInfo* walker_kind = &kind_of<Walker>();

/// The play clock.
class obj_timer : public Kind<obj_timer> {
  enum Alarm { tick };

  void on_create() override {
    persistent = true;
    alarm[tick] = frames_per_second;
  }
  void on_alarm(int) override {
    ++gs().time;
    // An alarm rings once, so each tick must set the next; without this the clock would stop after
    // one second.
    alarm[tick] = frames_per_second;
  }
};

}  // namespace

void Walker::on_create() {
  persistent = true;
  gs().keepXPressing = false;
}

void Walker::on_alarm(int which) {
  if (which == respawn) {
    set_room_persistent(false);
    go_to_room(Room::black_room);
  }
  if (which == after_death) set_box(hidden_box, 1);
}

void set_walker_kind(const KindInfo& kind) { walker_kind = &kind; }

Walker& create_walker(Point place) {
  destroy_all<Walker>();
  return *as<Walker>(create(*walker_kind, place.x, place.y));
}

void start_play_clock() {
  destroy_all<obj_timer>();
  create<obj_timer>();
}

Walker& start_play() {
  release_kept_rooms();
  start_play_clock();
  go_to_room(gs().room_);
  return create_walker(spawn_point(gs().room_));
}
