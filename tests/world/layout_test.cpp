// Where the walker can and cannot get to, found by trying every step from where he comes in.
#include <functional>
#include <set>

#include "support/overworld_test.h"
#include "world/figure.h"
#include "world/spikes.h"

namespace {

using Places = std::vector<Point>;

// Both bounds are inclusive and each axis is tested alone, which makes a square: a place 20 off on
// both axes is still in range, one 21 off on a single axis is not.
bool in_range(Point place, Point trigger) {
  return std::abs(place.x - trigger.x) <= 20 && std::abs(place.y - trigger.y) <= 20;
}

bool in_wall(Point place) {
  if (!touching<obj_block>(walker(), place).empty()) return true;
  for (const Figure& figure : touching<Figure>(walker(), place)) {
    if (figure.solid) return true;  // he stands in the way
  }
  return false;
}

bool on_warp(Point place) {
  for (const obj_trigger_warp& warp : each<obj_trigger_warp>()) {
    if (in_range(place, warp.position())) return true;
  }
  return false;
}

/// He goes no further than a place where `held` says that something takes over.
Places reachable(Point start, const std::function<bool(Point)>& held = on_warp) {
  // The list is both the result and the queue of a breadth-first search. The loop goes by index
  // and copies `from`, because push_back can move the elements and leave an iterator or a
  // reference dangling.
  Places places{start};
  std::set<std::pair<double, double>> tried{{start.x, start.y}};
  for (std::size_t next = 0; next < places.size(); ++next) {
    const Point from = places[next];
    // A held place, or one outside the room, stays in the list but is not walked on from, so a
    // door counts as reached while nothing behind it does.
    if (held(from) || !room_area().contains(from)) continue;
    for (const Point step : {Point{4, 0}, {-4, 0}, {0, 4}, {0, -4}}) {
      const Point to = from + step;
      // The place is marked before it is tested for walls, so each one, wall or not, is tested
      // once at most.
      if (tried.emplace(to.x, to.y).second && !in_wall(to)) places.push_back(to);
    }
  }
  return places;
}

bool reaches(const Places& places, Point trigger) {
  return std::ranges::any_of(places, [&](Point place) { return in_range(place, trigger); });
}

constexpr Room story_rooms[] = {Room::gate,
                                Room::flower_pot_meeting,
                                Room::unsodded_city_gate,
                                Room::unsodded_room_1,
                                Room::unsodded_room_2,
                                Room::unsodded_slot_machine};

}  // namespace

class Layout : public OverworldTest {};

TEST_F(Layout, EveryWarpLandsOnOpenFloorFromWhichEveryDoorIsReachedAndNothingElseLeadsOut) {
  gs().plot = 3;
  std::vector<std::pair<Room, Point>> arrivals;
  for (const Room room : story_rooms) {
    enter(room, {});
    for (const obj_trigger_warp& warp : each<obj_trigger_warp>()) {
      arrivals.push_back({warp.room_target, {warp.x_target, warp.y_target}});
    }
  }
  // Without this count, the loops below would pass with nothing to check if no warps were found.
  ASSERT_EQ(arrivals.size(), 50u);

  std::set<Room> explored;
  for (const auto& [room, place] : arrivals) {
    SCOPED_TRACE(std::string(room_name(room)) + " " + number_text(place.x));
    enter(room, place);
    // Landing on a warp would also end the search at its very first place.
    EXPECT_FALSE(in_wall(place) || on_warp(place));
    if (!explored.insert(room).second) continue;
    const Places places = reachable(place);
    for (const obj_trigger_warp& warp : each<obj_trigger_warp>()) {
      EXPECT_TRUE(reaches(places, warp.position()));
    }
    // The search keeps a place beyond the edge, so a gap in the walls shows up here.
    EXPECT_TRUE(std::ranges::all_of(places, [](Point at) { return room_area().contains(at); }));
  }
}

TEST_F(Layout, TheSquaresSpikesSealTheWayOn) {
  enter(Room::unsodded_room_1, {140, 435});
  game.wait(1);
  EXPECT_FALSE(reaches(reachable({140, 435}), {780, 60}));
}

TEST_F(Layout, PlanternStandsWhereHeLeavesEveryLeverAndTheWayBackInReach) {
  gs().plot = 2;
  enter(Room::unsodded_room_1, {140, 435});
  game.wait(1);
  ASSERT_EQ(count_of("WatchingPlantern"), 1);
  const Places places = reachable({140, 435});
  // The levers are looked up as exact places, which works because they lie on the 4 px grid of the
  // start: 435 - 215 is 55 steps, 300 - 140 is 40.
  for (const Point lever : {Point{140, 215}, {220, 215}, {300, 215}}) {
    EXPECT_NE(std::ranges::find(places, lever), places.end()) << lever.x;
  }
  EXPECT_TRUE(reaches(places, {140, 460}));
}

TEST_F(Layout, EveryBowlingKeyIsInReachButTheLastOnlyByWayOfTheFirst) {
  enter(Room::unsodded_wall_nut_bowling, {360, 220});
  game.run("until whoseTurn puzzle 30");
  ASSERT_FALSE(exists<obj_spiketile_off>());

  const Places places = reachable(walker().position());
  for (const obj_trigger& key : each<obj_trigger>()) EXPECT_TRUE(reaches(places, key.position()));
  EXPECT_FALSE(reaches(places, spawn_point(current_room())));

  // Wherever the first key has bobbed to.
  const auto at_first_key = [](Point place) {
    // Only places in range at both heights hold him, y from 522 to 558, so the search stops just
    // where the key is sure to be touched.
    return in_range(place, {1380, 538}) && in_range(place, {1380, 542});
  };
  EXPECT_FALSE(reaches(reachable(walker().position(), at_first_key), {1700, 260}));
}
