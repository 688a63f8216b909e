/*
 * Checks the roof: the pan and the talk that open the trial, and the stairs and the edge that
 * bound his steps. The trial tests share walk_into_trial, which stops on the frame the dialog
 * takes over, so their waits count from there.
 */
#include <gmock/gmock.h>

#include "core/settings.h"
#include "core/typewriter.h"
#include "support/overworld_test.h"
#include "world/roof/moonlight.h"

namespace {

class RoofTest : public OverworldTest {
 protected:
  void walk_into_trial() {
    enter(Room::roof, spawn_point(Room::roof), Facing::right);
    game.run("hold right\nuntil whoseTurn dialog 200\nrelease right");
  }
};

TEST_F(RoofTest, TheTrialPansToHimBeforeHeSpeaks) {
  walk_into_trial();
  game.wait(1);
  const double before = view().x;
  game.wait(126);
  // The view moves 189 px in 126 frames, 1.5 px a frame.
  EXPECT_EQ(view().x, before + 189);
  EXPECT_FALSE(exists<menu_text>());
  game.wait(1);
  EXPECT_TRUE(exists<menu_text>());
}

TEST_F(RoofTest, EarlierTriesChooseHisTalk) {
  const struct {
    int pp2, pdc, plk;
    const char* faces;
  } cases[] = {
      {0, 0, 0, "1488101#31#"},
      {0, 0, 1, "1488101#313#"},
      {0, 2, 0, "182#"},
      {1, 2, 1, "13#"},
  };
  for (const auto& [pp2, pdc, plk, faces] : cases) {
    for (bool english : {true, false}) {
      gs().english = english;
      write_setting(Setting::PP2, pp2);
      write_setting(Setting::PDC, pdc);
      // The settings are written before he enters, so that the talk finds them in place.
      write_setting(Setting::PLK, plk);
      walk_into_trial();
      game.wait(130);

      EXPECT_EQ(outline_of_talk(), faces);
    }
  }
}

TEST_F(RoofTest, TheStairsDoNotWedgeHimIntoTheParapet) {
  enter(Room::roof, {300, 400}, Facing::left);
  game.run("hold down\nwait 20\nrelease down\nhold left\nwait 50");
  // 50 frames at 4 px make 200, and 300 - 200 is 100, so a single frame lost against the parapet
  // fails this.
  EXPECT_EQ(walker().x, 100);
}

TEST(RoofEdge, StepsDownWithTheStairs) {
  const struct {
    double x, edge;
  } cases[] = {{50, 478}, {100, 468}, {239, 440}, {560, 440}, {1020, 468}};
  for (const auto& [x, edge] : cases) {
    EXPECT_FALSE(over_roof_edge({x, edge})) << x;
    // The edge itself still belongs to the roof: at x 50, 478 is on it and 479 is over.
    EXPECT_TRUE(over_roof_edge({x, edge + 1})) << x;
  }
  EXPECT_FALSE(over_roof_edge({48, 500}));
}

}  // namespace
