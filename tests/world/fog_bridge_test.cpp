#include <gtest/gtest.h>

#include <string>

#include "support/overworld_test.h"

namespace {

class FogBridgeTest : public OverworldTest {
 protected:
  void walk_into_meeting() {
    enter(Room::fog_bridge, spawn_point(Room::fog_bridge), Facing::right);
    game.run("hold right\nuntil whoseTurn dialog 600\nrelease right");
  }

  double shroom_x() { return std::stod(game.run("print obj_sun_shroom_overworld.x")); }

  /// Finishes the text on show and closes it. Answers the frames from the key to the next text.
  int next_text() {
    game.run("until menu_text_index 0 400 x\npress z");
    return 1 + game.frames_until([] { return exists<menu_text>() && gs().menu_text_index > 0; });
  }
};

TEST_F(FogBridgeTest, SheComesOutOfTheFogAndTheyCloseIn) {
  walk_into_meeting();
  const double imp_x = walker().x;
  EXPECT_EQ(shroom_x(), 1000 - 400);  // the trigger's x, less 400
  EXPECT_EQ(game.run("print obj_sun_shroom_overworld.y"), game.run("print obj_imp_overworld.y"));
  EXPECT_EQ(game.frames_until([] { return exists<menu_text>(); }), 15);

  // She calls; the view looks back 105 px, and she walks 200 px toward him. Each cue runs on the
  // frame after the key or after the one before it.
  const double view_x = view().x;
  EXPECT_EQ(next_text(), 1 + 1 + 20 + 1 + 50 + 15);
  EXPECT_EQ(view().x, view_x - 105);
  EXPECT_EQ(shroom_x(), 800);
  EXPECT_EQ(walker().x, imp_x);
  EXPECT_EQ(walker().move_direction, Facing::left);

  // Twice he comes on, twice as fast as she backs away.
  next_text();
  for (int step = 1; step <= 2; ++step) {
    EXPECT_EQ(next_text(), 1 + 10 + 15);
    EXPECT_EQ(shroom_x(), 800 - 80 * step);
    EXPECT_EQ(walker().x, imp_x - 160 * step);
    EXPECT_GE(std::stoi(game.run("print mus_meet_sun_shroom.playing")), 1);
  }

  // The challenge, and the battle 60 frames after it.
  for (int text = 0; text < 6; ++text) next_text();
  game.run("until menu_text_index 0 400 x\npress z\nwait 58\nexpect room fog_bridge");
  game.run("until room sun_shroom_battle 2");
}

TEST_F(FogBridgeTest, HerTalkKeepsItsShapeAndFitsTheBand) {
  for (bool english : {true, false}) {
    gs().english = english;
    walk_into_meeting();
    game.wait(15);
    EXPECT_EQ(outline_of_talk(), "0##40#4#5551541#");
  }
}

}  // namespace
