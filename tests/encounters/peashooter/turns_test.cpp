/*
 * Runs the numbered turns of one battle and checks how long each takes and how many of its objects
 * it makes. Most turns share one parameterized test fed from a table; the last is too long for
 * that and is checked at fixed frames. Totals come from a Census that is asked in every frame,
 * since objects come and go during a turn and a count at the end would miss them.
 */
#include <set>

#include "attacks/peablaster.h"
#include "attacks/peas.h"
#include "attacks/suns.h"
#include "audio/peashooter.h"
#include "peashooter_test.h"

namespace {

/// Counts the instances of a kind that there have ever been.
class Census {
 public:
  // The name must belong to a known kind, because the result of the lookup is dereferenced at
  // once.
  explicit Census(std::string_view kind) : kind_(*find_kind(kind)) {}

  // Has to run in every frame: an object that appears and vanishes between two looks is never
  // counted. Seeing the same one again adds nothing, as the set is keyed by id.
  void look() {
    for (Instance& instance : each<Instance>()) {
      if (instance.kind().is(kind_)) seen_.insert(instance.id());
    }
  }
  int total() const { return static_cast<int>(seen_.size()); }

 private:
  const KindInfo& kind_;
  std::set<InstanceId> seen_;
};

struct TurnFacts {
  int turn;
  int frames;  // until the menu or the next speech; 0 where the soul's place decides
  std::vector<std::pair<const char*, int>> made;
};

// GoogleTest finds this by its name and parameter type and uses it to print the parameter, so a
// failure names the turn and not raw bytes.
void PrintTo(const TurnFacts& facts, std::ostream* out) { *out << "turn " << facts.turn; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PeashooterTurnTest : public PeashooterTest, public testing::WithParamInterface<TurnFacts> {};

TEST_P(PeashooterTurnTest, HasItsLengthAndItsBullets) {
  const auto& [turn, frames, made] = GetParam();
  std::vector<Census> censuses;
  for (const auto& [kind, total] : made) censuses.emplace_back(kind);

  start_turn(turn);
  const int taken = frames_until([&] {
    // Looks before asking whether the turn is over, so objects made in its last frame are counted
    // too.
    for (Census& census : censuses) census.look();
    return gs().whoseTurn != WhoseTurn::enemy;
  });

  EXPECT_GT(taken, 0);
  // A 0 in the table accepts any length, but the check above still requires the turn to end.
  EXPECT_TRUE(frames == 0 || taken == frames) << "took " << taken;
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(censuses[i].total(), made[i].second) << made[i].first;
  }
}

// Each row of the table checks only the kinds it names. Turn 1, for example, must take 10 + 220 +
// 26 + 25 + 50 + 40 = 371 frames and make 108 + 8 + 116 = 232 peas.
constexpr auto peas = "Pea";
constexpr auto blasters = "obj_peablaster";
constexpr auto beams = "obj_sunbeam";
constexpr auto sights = "obj_front_sight";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Every, PeashooterTurnTest, testing::Values(
  TurnFacts{-1, 10 + 192 + 113 + 80, {{peas, 8 + 3 + 30 + 4 + 4 + 20 + 6 + 70 + 4 + 6 + 37 * 20}, {blasters, 4}}},
  TurnFacts{1, 10 + 2 * 110 + 26 + 25 + 50 + 40, {{peas, 2 * 54 + 8 + 2 * 58}, {blasters, 2}}},
  TurnFacts{2, 10 + 73 + 8 * 40 + 30, {{peas, 4 + 4 + 8 * 3 + 14 * 5}, {blasters, 7}}},
  TurnFacts{3, 10 + 193 + 40, {{blasters, 2 + 8 + 4}, {"obj_peashooter_attacker2", 2}}},
  TurnFacts{4, 20 + 45 + 125 + 60 + 100 + 170, {{blasters, 5}, {"obj_purple_platform", 2 * 16}}},
  TurnFacts{5, 10 + 500 + 50 + 20, {{peas, 10 * 6 + 10 * 8}, {blasters, 14 + 1}}},
  TurnFacts{6, 15 + 25 + 700 + 20 + 60, {{"obj_cold_pea_normal", 14 * 14}, {blasters, 2 + 2 + 8}}},
  TurnFacts{7, 10 + 401 + 237 + 105 + 150, {{peas, 144 + 4 + 60 + 4 + 10 + 152 + 34 + 38}, {blasters, 4 + 5 + 1 + 102 + 1}}},
  TurnFacts{8, 13 + 157 + 39, {{blasters, 2 + 3 + 1 + 4}, {"Sun", 60}}},
  TurnFacts{9, 20 + 191 + 40, {{beams, 2 + 11 + 14}, {"obj_sun_normal", 60}, {"obj_hot_sun_normal", 60}}},
  TurnFacts{10, 15 + 65 + 96 + 20 + 130 + 30, {{peas, 300}, {beams, 7 + 15 + 13}, {blasters, 5}, {"obj_sun_large", 10}}},
  TurnFacts{11, 0, {{"obj_i_wall_nut_bowling", 5 + 15}, {"obj_i_hammer", 20 + 3}, {blasters, 5}}},
  TurnFacts{12, 15 + 155 + 220 + 60, {{peas, 160 + 10 + 80}, {blasters, 1 + 10 + 3}}},
  TurnFacts{13, 15 + 250 + 15 + 22 + 45 + 100 + 1, {{"obj_hot_pea_normal", 5 + 4}, {"obj_cold_pea_normal", 4 * 133 + 4}, {blasters, 8}}},
  TurnFacts{14, 15 + 30 + 35 + 42 + 10 + 15 + 366 + 120, {{sights, 10 + 18 + 20}, {"obj_ice_cone", 8 * 15}, {"obj_repea", 21}}},
  TurnFacts{15, 10 + 208 + 15 + 75 + 235 + 50 + 110 + 1, {{sights, 36 + 6 + 10}, {"obj_ice_cone", 8 * 19}, {"obj_repea", 6 + 1 + 21}}}));
// clang-format on

TEST_F(PeashooterTest, TheLastTurnKeepsItsTimetable) {
  int frame = 0;
  // Waits up to a frame counted from the start of the turn: exchange() stores the new mark and
  // returns the old one, so at(660) after at(105) waits 555. The marks must therefore rise.
  const auto at = [&](int due) { wait(due - std::exchange(frame, due)); };
  start_turn(16);

  at(105);  // the hurdles have been lifted, and the newest pair starts level with them
  EXPECT_EQ(count<obj_pea_normal>(), 8);
  for (auto& pea : each<obj_pea_normal>()) EXPECT_TRUE(pea.y == 375 || pea.y == 349) << pea.y;
  at(660);
  EXPECT_EQ(count<Pea>(), 300);
  at(710);
  EXPECT_EQ(count_of("obj_i_peashooter"), 4);
  at(908);
  EXPECT_EQ(count<obj_peablaster>(), 20);
  EXPECT_EQ(count_of("obj_i_peashooter"), 0);
  at(967);
  // With the screen cleared one frame earlier, all 940 peas counted next must have been made in
  // that single frame.
  destroy_all<Pea>();
  at(968);
  EXPECT_EQ(count<Pea>(), 940);
  EXPECT_EQ(gs().hp, 92);
  at(1297);
  EXPECT_LE(view().y, -9255);
  at(1310);
  EXPECT_EQ(view().y, 0);
  EXPECT_EQ(box_edges(), square_box);
  // 14 * 18 = 252 slowing peas are out by now, and the large one must follow exactly one frame
  // later.
  at(1785);
  EXPECT_EQ(count<obj_hot_pea_speed_down>(), 14 * 18);
  EXPECT_FALSE(exists<obj_pea_large>());
  at(1786);
  EXPECT_TRUE(exists<obj_pea_large>());

  // The hold on hp must end here, since the finish is expected to bring it down to 0.01 and no
  // further.
  run("keep hp");
  EXPECT_GT(frames_until([] { return peashooter().fallen_down; }), 150);
  EXPECT_EQ(gs().hp, 0.01);
  EXPECT_FALSE(exists<black11>());
  EXPECT_NEAR(sound_gain(mus_peashooter_ge_battle_p2), 0.7, 1e-6);
  EXPECT_EQ(frames_until([] { return exists<say_text>(); }), 150);
  EXPECT_LE(peashooter().dust_cnt, 2);
}

TEST_F(PeashooterTest, TheViewStaysHomeAfterAClimbThatFellShort) {
  start_turn(16);
  // 960 + 60 + 277 = 1297, the frame by which the climb in the test above has reached -9255.
  // Holding down for 60 frames leaves this one short of it, and the view must still return to 0
  // and ignore the held key.
  run("wait 960\nhold down\nwait 60\nrelease down\nwait 277");
  ASSERT_GT(view().y, -9255);
  run("hold up\nwait 60");
  EXPECT_EQ(view().y, 0);
}

TEST_F(PeashooterTest, HeAnswersAnActAtOnceUntilHeTires) {
  const struct {
    int turn, frames, beams;
  } cases[] = {{5, 10 + 200 + 1, 0}, {8, 10 + 200 + 1, 10}, {13, 50, 0}};
  for (const auto& [turn, frames, sunbeams] : cases) {
    gs().turn = turn;
    // Beams left from an earlier case would be counted as new by the fresh census.
    destroy_all<obj_sunbeam>();
    Census census(beams);
    encounter().on_result_closed();
    const int taken = frames_until([&] {
      census.look();
      return gs().whoseTurn == WhoseTurn::me;
    });
    EXPECT_EQ(taken, frames) << turn;
    EXPECT_EQ(census.total(), sunbeams) << turn;
    // Answering an act must not use up a turn.
    EXPECT_EQ(gs().turn, turn);
  }
}

}  // namespace
