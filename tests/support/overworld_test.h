#pragma once

#include <gtest/gtest.h>

#include "core/room_table.h"
#include "core/save_file.h"
#include "core/stats.h"
#include "support/test_game.h"
#include "world/world.h"

/// A new game, saved, with the walker at the garden's gate.
class OverworldTest : public testing::Test {
 protected:
  OverworldTest() {
    gs().player() = new_game_defaults();
    gs().english = true;
    save_file();
    create_walker({});
    enter(Room::gate, spawn_point(Room::gate));
  }

  /// Builds the room afresh, with the walker already in his place.
  void enter(Room room, Point place, Facing facing = Facing::up) {
    stand(place, facing);
    game.run("room " + std::string(room_name(room)));
  }

  static void stand(Point place, Facing facing = Facing::up) {
    walker().move_to(place);
    walker().move_direction = facing;
  }

  TestGame game;
};
