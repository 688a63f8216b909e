/*
 * Checks how the walker moves, what stops him, how the camera follows, and how an encounter or a
 * door takes the turn from him. He goes 4 px a frame, and most expected positions follow from that
 * and the frames waited. Keys stay held from one script to the next until they are released, so
 * later steps of a test build on earlier ones.
 */
#include <fmt/core.h>

#include "battle/blackout.h"
#include "support/overworld_test.h"
#include "world/plantern.h"

class Walking : public OverworldTest {};

TEST_F(Walking, DownBeatsUpLeftBeatsRightAndTheLongerSideDecidesTheFacing) {
  game.run("hold up\nhold down\nhold left\nhold right\nwait 2");
  EXPECT_EQ(walker().position(), (Point{312, 408}));
  EXPECT_EQ(walker().move_direction, Facing::left);

  enter(Room::unsodded_city_gate, {320, 400});
  game.wait(1);
  EXPECT_EQ(walker().move_direction, Facing::down);
}

TEST_F(Walking, AWallStopsHimAndHisLegsButHeStillTurnsAndSlidesAlongIt) {
  game.run("hold down\nwait 27\nexpect Walker.y 440\nexpect Walker.frame 0");
  game.run("hold left\nwait 80\nexpect Walker.x 132\nexpect Walker.frame 8");
  game.run("set ge 1\nwait 1\nexpect Walker.frame 24");
  // Left is still held against the wall at x 132, yet he moves one step up, from 440 to 436.
  game.run("release down\nhold up\nwait 1\nexpect Walker.y 436");
}

TEST_F(Walking, TheCameraTrailsHimByAStepAndStopsAtTheRoomsEdges) {
  gs().plot = 3;
  // Away from the edges the view is at x - 320, so 400 gives 80, while 100 and 800 are clamped to
  // 0 and 320. The order counts: 320 comes after 400 and leaves the view where it was, at 80.
  const struct { double x, view_x; } cases[] = {{100, 0}, {400, 80}, {320, 80}, {800, 320}};
  enter(Room::unsodded_room_1, {100, 280});
  for (const auto& [x, view_x] : cases) {
    stand({x, 280});
    game.wait(1);
    EXPECT_EQ(view().x, view_x) << x;
  }
  stand({400, 280});
  // The view is one step behind: 404 - 320 is 84 while he is already at 408, and 408 - 84 gives
  // the 324 of die_x.
  game.run("hold right\nwait 2\nexpect Walker.x 408\nexpect view.x 84\nexpect die_x 324");
}

TEST_F(Walking, TheEncounterBlinksAndFliesTheHeartToTheMiddleOfTheView) {
  game.wait(1);
  // An alarm of 1 goes off on the next frame, so the waits below count from the start of the
  // encounter. The heart covers 37.5 px, half of it in the first frame: 365, 383.75, 402.5.
  walker().alarm[Walker::encounter] = 1;
  game.run(R"(
    wait 1
    expect whoseTurn into_battle
    expect obj_soul_overworld.y 365
    wait 7
    expect black_objects.visible 1
    wait 1
    expect black_objects.visible 0
    expect obj_soul_overworld.visible 0
    wait 7
    expect black_objects.visible 1
    wait 6
    expect Walker.visible 1
    wait 1
    expect Walker.visible 0
    expect cur_room 3
    wait 1
    expect obj_soul_overworld.y 365
    wait 1
    expect obj_soul_overworld.y 383.75
    wait 10
    expect obj_soul_overworld.y 402.5
    wait 8
    expect obj_soul_overworld.alpha 0.05
    wait 1
    expect obj_soul_overworld.alpha 0
  )");
}

TEST_F(Walking, ADeathInBattleLeavesNoEncounterBehind) {
  enter(Room::flower_pot_meeting, {320, 350});
  game.run("until room flower_pot_battle 2000 z\nset hp 0\nuntil whoseTurn walking 400 z\nwait 5");
  // A second visit must find the meeting ready to happen again, with nothing left of the encounter
  // that led to his death.
  enter(Room::flower_pot_meeting, {320, 675});
  EXPECT_FALSE(exists<black_objects>());
  game.run("expect obj_trigger_meet_flower_pot.count 1");
}

TEST_F(Walking, AWarpReachesTwentyPixelsAndTheLaterOfTwoTilesWins) {
  stand({320, 41});
  game.run("wait 5\nexpect whoseTurn walking");
  stand({320, 40});
  // The room changes on the 24th frame: after 2 + 21 he is still in the gate, and one more takes
  // him out.
  game.run("wait 2\nexpect whoseTurn none\nwait 21\nexpect room gate\nwait 1");
  EXPECT_EQ(current_room(), Room::flower_pot_meeting);
  EXPECT_EQ(walker().position(), (Point{340, 675}));
  EXPECT_EQ(walker().move_direction, Facing::up);
}

/// How bright the picture is on average, from 0 to 255.
double brightness(const Image& picture) {
  // Each pixel counts as the plain mean of its three channels. The picture must not be empty, for
  // the sum is divided by its number of pixels.
  double sum = 0;
  for (const Pixel& pixel : picture.pixels) {
    sum += (pixel.color.red + pixel.color.green + pixel.color.blue) / 3.0;
  }
  return sum / std::ssize(picture.pixels);
}

TEST_F(Walking, ADoorFadesToBlackAsItCountsAndTheNextRoomOpensFromBlack) {
  game.run("set mobile 0\nwait 20");  // the touch keys stay bright, and the gate has faded in
  stand({320, 40});
  game.wait(1);
  // Taking a picture runs a frame too, so these calls count towards the 24 frames that the door
  // takes. This is the second, with the fade still at 0; the twelfth is half dark and the
  // twenty-second black.
  const double lit = brightness(game.picture());
  game.run("expect whoseTurn none\nexpect obj_door_fade.alpha 0\nwait 9");
  EXPECT_NEAR(brightness(game.picture()) / lit, 0.5, 0.01);
  game.wait(9);
  EXPECT_EQ(brightness(game.picture()), 0);
  EXPECT_EQ(brightness(game.picture()), 0);
  game.run("expect room gate");

  // This frame is the one that changes the room. Black at 0.95 lets 0.05 of the light through,
  // which is the ratio checked against the same room 30 frames later.
  const double first = brightness(game.picture());
  game.run("expect room flower_pot_meeting\nexpect black4.alpha 0.95\nwait 30");
  EXPECT_NEAR(first / brightness(game.picture()), 0.05, 0.01);
}

TEST_F(Walking, PlanternHoldsHisGroundOnEverySideAndStepsOffImpWithoutHoldingHim) {
  gs().plot = 2;  // he watches the levers
  enter(Room::unsodded_room_1, {140, 435});
  const Figure& plantern = the<obj_plantern_overworld>();
  ASSERT_EQ(plantern.position(), (Point{180, 280}));
  const struct {
    Point start;
    const char* key;
    Point stop;
  } cases[] = {
      {{100, 280}, "right", {152, 280}},
      {{260, 280}, "left", {212, 280}},
      {{180, 200}, "down", {180, 268}},
      {{180, 340}, "up", {180, 296}},
  };
  for (const auto& [start, key, stop] : cases) {
    stand(start);
    // 30 frames would carry him 120 px, past Plantern from each start. He stops at the last whole
    // step that does not touch: 100 + 13 * 4 = 152 from the left, 260 - 12 * 4 = 212 from the
    // right.
    game.run(fmt::format("hold {0}\nwait 30\nrelease {0}", key));
    EXPECT_EQ(walker().position(), stop) << key;
    EXPECT_FALSE(walker().touches(plantern)) << key;
  }

  stand({180, 280});  // where a scene might leave him
  game.run("hold left\nwait 5\nrelease left");
  // All 5 steps count, 180 - 20 = 160, though he starts inside a solid figure.
  EXPECT_EQ(walker().x, 160);
}

TEST_F(Walking, EveryoneWhoTalksInTheOverworldIsSolid) {
  for (const char* kind : {"obj_flower_pot_overworld", "obj_plantern_overworld",
                           "obj_sun_shroom_overworld", "obj_peashooter_overworld"}) {
    enter(Room::walking_test, {200, 240});
    game.run(fmt::format("spawn {} 400 240\nhold right\nwait 45\nrelease right", kind));
    const Figure& figure = the<Figure>();
    EXPECT_FALSE(walker().touches(figure)) << kind;
    // One more step would cross the figure's left edge, which shows that it was the figure that
    // stopped him and not something before it.
    EXPECT_GT(walker().bounds().right + 4, figure.bounds().left) << kind;
  }
}
