#pragma once

#include <gtest/gtest.h>

#include "core/room_table.h"
#include "core/save_file.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "support/test_game.h"
#include "world/sentence_script.h"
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

  /// The talker's entries, a face's digit for each text and '#' for each cue. Each text must fit
  /// the band beside the portrait.
  static std::string outline_of_talk() {
    std::string outline;
    for (const auto& entry : the<Talker>().sentence_list) {
      outline += entry.action ? '#' : static_cast<char>('0' + entry.face);
      const Rect size = measure_text(box_font(), without_pauses(entry.text));
      EXPECT_LE(band_text_beside_portrait.x + size.width(), 582) << entry.text;
      EXPECT_LE(size.height(), 3 * box_font().line_height) << entry.text;
    }
    return outline;
  }

  TestGame game;
};
