#pragma once

#include <string_view>

#include "runtime/geometry.h"

/// A room's index in the fixed order. The game names the values.
enum class Room : int;

struct RoomPlan {
  std::string_view name;
  /// Places the room's instances, in order, and then runs the room's own code.
  void (*build)() = nullptr;
};

/// The part of the room that the screen shows. A positive angle turns the picture
/// counterclockwise about the view's centre.
struct View {
  double x = 0;
  double y = 0;
  double width = screen_width;
  double height = screen_height;
  double angle = 0;

  Point corner() const { return {x, y}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  Rect area() const { return {x, y, x + width, y + height}; }
};

View& view();

Room current_room();
std::string_view room_name(Room room);

/// Takes effect when the running event has finished; of several requests the last holds.
void go_to_room(Room room);
void go_to_next_room();

/// A room is as large as the screen unless its build says otherwise.
Rect room_area();
void set_room_size(double width, double height);

/// A persistent room keeps its instances and its view while the player is elsewhere, and is not
/// built again on the way back.
void set_room_persistent(bool persistent);
/// Forgets the rooms that are being kept, so that each is built afresh.
void release_kept_rooms();
