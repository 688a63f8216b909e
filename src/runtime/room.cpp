/*
 * Gives game code the current stage's view, room and area through the engine. Changing rooms is
 * only a request, so current_room() is still the old one afterwards, and calling go_to_next_room()
 * twice in one event moves on by one room.
 */
#include "runtime/room.h"

#include "runtime/engine.h"

View& view() { return engine().world().stage.view; }
Room current_room() { return engine().world().stage.room; }
void go_to_room(Room room) { engine().request_room(room); }
void go_to_next_room() { go_to_room(Room(static_cast<int>(current_room()) + 1)); }
Rect room_area() { return engine().world().stage.area; }
void set_room_persistent(bool persistent) { engine().world().stage.persistent = persistent; }
void release_kept_rooms() { engine().world().release_kept_rooms(); }

std::string_view room_name(Room room) {
  return engine().game.rooms.at(static_cast<std::size_t>(room)).name;
}

void set_room_size(double width, double height) {
  engine().world().stage.area = {0, 0, width, height};
}
