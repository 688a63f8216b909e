/*
 * Plays the final battle in a test game and checks its frame counts, damage, calls for help,
 * rewind and closing lines. The fixture writes a setting, starts the battle, keeps HP at 20 and
 * runs on to the wanted turn, so that a case starts from a known frame. From there a case waits
 * for an object by the name of its kind, acts on it and reads the game's state. Cases that measure
 * damage must first let go of HP with "keep hp", and those that create their own bullets clear the
 * field before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "audio/sounds.h"
#include "core/effects.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/finale_script.h"
#include "encounters/zompot/soul_bullets.h"
#include "encounters/zompot/turns.h"
#include "runtime/files.h"
#include "support/test_battle.h"

namespace {

using testing::ElementsAre;

/// The final battle in the first frame of a turn. HP is kept full until `keep hp` is run.
class FinalBattle : public TestBattle {
 public:
  explicit FinalBattle(int turn) : TestBattle("omg_flower_pot_battle") {
    // Two turns share one value: 5 and 6 both give 3, 11 and 12 both give 6. It has to be written
    // before the battle is run on towards the turn.
    write_setting(Setting::OFT, (turn + 1) / 2);
    run("keep hp 20");
    reach_turn(turn);
  }

  // Turns come in halves too, such as 6.5, hence the double and the comparison through nearly. A
  // negative count means that the turn did not come, and throwing then ends the case before it can
  // check some other turn.
  int reach_turn(double turn) {
    const int frames = frames_until([=] { return nearly(gs().turn, turn); });
    if (frames < 0) throw std::runtime_error("the battle never came to that turn");
    return frames;
  }

  // The kind must exist, as the result of find_kind is dereferenced unchecked. Unlike reach_turn,
  // this hands a negative count on to the caller.
  int frames_to(const std::string& kind) {
    return frames_until([&] { return first(*find_kind(kind)) != nullptr; });
  }

  /// Puts a button on the soul, and presses confirm.
  void use(const std::string& button) {
    // The button must already be on the stage, so a case waits for it with frames_to or reach_turn
    // first.
    first(*find_kind(button))->move_to(soul().position());
    press("z");
  }

  /// Leaves the stage to what a test creates.
  void stop_attacks() { destroy_all<Attacker, Bullet>(); }
};

TEST(Zompot, EachSoulTurnBringsItsCallOnTime) {
  const std::pair<int, int> turns_and_frames[] = {{2, 320}, {4, 345},  {6, 181},
                                                  {8, 335}, {10, 301}, {12, 370}};
  // Each pair is a turn and the frames from its start until the button appears.
  for (const auto& [turn, frames] : turns_and_frames) {
    FinalBattle battle(turn);
    EXPECT_EQ(battle.frames_to("obj_act_button_enemy"), frames) << "turn " << turn;
    // After 300 more frames there must still be exactly one: the button has neither left nor been
    // followed by a second.
    battle.wait(300);
    EXPECT_EQ(count<obj_act_button_enemy>(), 1) << "turn " << turn;
  }
}

// A lower depth is drawn later, and so on top. From the top down the order must be soul, call,
// then bullets and button.
TEST(Zompot, TheCallForHelpReadsOverTheAttackButUnderTheSoul) {
  FinalBattle battle(2);
  battle.frames_to("obj_act_button_enemy");
  battle.use("obj_act_button_enemy");
  battle.wait(5);  // while the button fades
  const menu_text& call = the<menu_text>();
  EXPECT_EQ(call.star->depth, call.depth);
  // Without a bullet on the field the loop below would pass without checking anything.
  ASSERT_GT(count<Bullet>(), 0);
  for (const Bullet& bullet : each<Bullet>()) EXPECT_LT(call.depth, bullet.depth);
  EXPECT_LT(call.depth, the<obj_act_button_enemy>().depth);
  EXPECT_GT(call.depth, soul().depth);
}

// Bullets are counted in runs of one kind, and a run is checked when a bullet of another kind
// appears. A way that followed itself would double its run: 72 of obj_seed_omg instead of 36.
TEST(Zompot, EachWayThrowsItsFullLoadAndNeverFollowsItself) {
  const std::map<std::string_view, int> loads{{"obj_seed_omg", 36}, {"obj_robot_ball", 45},
                                              {"obj_hummer", 55},   {"obj_poolcleaner", 32},
                                              {"obj_money", 198},   {"obj_rake", 49}};
  FinalBattle battle(13);
  destroy_all(*find_kind("omg_flower_pot_battle_p2_player"));  // so that the turn never ends

  std::set<std::string_view> finished;
  std::string_view way;
  int thrown = 0;
  InstanceId newest = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    battle.wait(1);
    for (const Bullet& bullet : each<Bullet>()) {
      // Ids grow with each creation, so a bullet that was counted in an earlier frame is skipped
      // here. This needs the bullets to be visited in order of creation.
      if (bullet.id() <= newest || !loads.contains(bullet.kind().name)) continue;
      newest = bullet.id();
      if (bullet.kind().name != way && thrown > 0) {
        EXPECT_EQ(std::exchange(thrown, 0), loads.at(way)) << way;
        finished.insert(way);
      }
      way = bullet.kind().name;
      ++thrown;
    }
  }
  // The run still open at the last frame is not compared, but each of the six ways must have
  // finished at least one.
  EXPECT_EQ(finished.size(), loads.size());
}

TEST(Zompot, ACallEarnsOneCheckpointWhenTheTrackEnds) {
  FinalBattle battle(6);
  battle.frames_to("obj_act_button_enemy");
  battle.use("obj_act_button_enemy");
  // Using the button leaves the setting at the value that the fixture wrote for turn 6, (6 + 1) /
  // 2 = 3. It goes up to 4 only in turn 6.5.
  EXPECT_EQ(read_setting(Setting::OFT), 3);

  battle.reach_turn(6.5);
  battle.stop_attacks();
  // HP is let go and dropped to 5, so that the 20 found ten frames later shows a real healing.
  battle.run("keep hp\nset hot 0\nset hp 5\nwait 10");
  EXPECT_EQ(gs().hp, 20);
  EXPECT_EQ(read_setting(Setting::OFT), 4);
  EXPECT_EQ(the<menu_text>().color, colors::soul_blue);
  EXPECT_EQ(battle.reach_turn(7), 145);
}

TEST(Zompot, ACallAfterTheTrackCountsForNothing) {
  FinalBattle battle(2);
  battle.reach_turn(0.5);
  battle.use("obj_act_button_enemy");
  battle.reach_turn(2);
  battle.frames_until([] { return gs().turn != 2; });
  EXPECT_EQ(gs().turn, 0.5);
}

TEST(Zompot, TheOldBoxDoesNotDragTheSoulOffItsMark) {
  FinalBattle battle(8);
  battle.wait(5);
  EXPECT_EQ(soul().position(), (Point{320, 180}));
}

// A thirtieth of the full 20 HP is lost in each frame of contact: 3 frames cost 3 * 20 / 30 = 2,
// which leaves 18. Nine more frames would cost another 6, but under the noise HP stays at 18.
TEST(Zompot, EveryFrameOfContactCostsAThirtiethExceptUnderStatic) {
  FinalBattle battle(1);
  battle.wait(5);
  destroy_all<Bullet>();
  create_pole(soul().x, soul().y, 0, 0, 0, 0);
  battle.run("keep hp\nset hp 20\nwait 3\nexpect hp 18");
  create_noise(10);
  battle.run("wait 9\nexpect hp 18");
}

// The three counts follow one another: 10 frames harmless, 21 harmful and 9 harmless again, 40 in
// all. The glove is held by a Ref because that turns false once the glove is gone, where a plain
// reference would dangle.
TEST(Zompot, AGloveHurtsOnlyFromFullAlphaUntilItStops) {
  FinalBattle battle(1);
  battle.stop_attacks();
  create_hot_football_glove(100, 100, 0, 4);
  const Ref<SoulBullet> glove = the<SoulBullet>();
  EXPECT_EQ(battle.frames_until([&] { return glove->harmful(); }), 10);
  EXPECT_EQ(battle.frames_until([&] { return !glove->harmful(); }), 21);
  EXPECT_LT(distance(glove->position(), {100, 100}), 21);
  EXPECT_EQ(battle.frames_until([&] { return !glove; }), 9);
}

TEST(Zompot, TheSlowestJackboxStillOpensAndBursts) {
  FinalBattle battle(1);
  battle.stop_attacks();
  create_hot_jackbox(200, 100, 10, 0);
  EXPECT_EQ(battle.frames_to("obj_hot_boom_effert"), 25);
  // The field was cleared before, so the 12 bullets all stem from this one box.
  EXPECT_EQ(count<Bullet>(), 12);
}

// The first half turn is complete after 50 + 100 = 150 frames, the second after 180 more. An angle
// of 360 looks the same as 0, so only the number shows that the view has been put back.
TEST(Zompot, TheViewTurnsByHalvesAndIsPutBack) {
  FinalBattle battle(5);
  battle.run("wait 50\nexpect view.angle 22.5\nwait 100\nexpect view.angle 180");
  battle.run("wait 180\nexpect view.angle 360");
  battle.frames_to("obj_warning_mask");
  EXPECT_EQ(view().angle, 0);
}

TEST(ZompotRewind, RestoresTheFieldButNotMusicHpStatusOrKeys) {
  FinalBattle battle(3);
  const auto bullets = [] {
    std::vector<Point> places;
    for (const Bullet& bullet : each<Bullet>()) places.push_back(bullet.position());
    return places;
  };
  battle.wait(40);
  destroy_all<Bullet>();
  create_pole(0, 0, 1, 0, 0, 0);
  for (int slot = 1; slot <= 7; ++slot) the<Attacker>().alarm[slot] = 0;  // all but the extras
  battle.run("keep hp");
  EXPECT_EQ(battle.frames_to("obj_save_attack"), 10);
  const std::vector<Point> saved = bullets();

  // The rewind comes 60 frames after the save, so HP, status and a second pole are changed just
  // one frame before it. 7.125 has an exact binary form and can be compared without a tolerance,
  // in the game and in the file.
  battle.run("hold left\nwait 59\nset hp 7.125\nset hot 0\nset cold 1");
  create_pole(0, 50, 1, 0, 0, 0);
  const double music = sound_position(mus_omg_flower_pot_battle_p1_p1);
  battle.wait(1);
  EXPECT_EQ(bullets(), saved);
  EXPECT_EQ(gs().hp, 7.125);
  EXPECT_TRUE(gs().cold);
  EXPECT_GT(sound_position(mus_omg_flower_pot_battle_p1_p1), music);
  EXPECT_EQ(read_file(temporary_file("HPdata")), "7.125\n1\n0\n1\n0\n0\n0");
  // Left is still held from before the rewind, and goes on moving the soul by 2 pixels a frame.
  EXPECT_THAT(battle.watch(2, [] { return soul().x; }), ElementsAre(314, 312));

  battle.wait(8);
  // The 2 watched frames, the 8 waited and these 140 put the next obj_save_attack 150 frames after
  // the rewind.
  EXPECT_EQ(battle.frames_to("obj_save_attack"), 140);
}

/// Damages a file in the frame of the rewind, after it was written and before it is read. It
/// touches nothing but the one file of the temporary folder that it is given.
class vandal : public Kind<vandal> {
 public:
  std::string file;
  std::optional<std::string> content;

 private:
  void on_step() override {
    // Until the test has set a name there is nothing to do, and a name with a slash could lead out
    // of the temporary folder.
    if (file.empty() || file.find('/') != file.npos) return;
    // No content means that the file is to be missing.
    content ? write_file(temporary_file(file), *content) : remove_file(temporary_file(file));
  }
};

TEST(ZompotRewind, AMissingOrDamagedFileBringsTheErrorScreen) {
  // HPdata is tried missing, with 3 of its 7 lines, with an HP that is not a number and with a 2
  // among its flags. The snapshot is tried missing and unreadable.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"HPdata", std::nullopt},
      {"HPdata", "20\n0\n0"},
      {"HPdata", "nan\n0\n0\n0\n0\n0\n0"},
      {"HPdata", "20\n2\n0\n0\n0\n0\n0"},
      {"my save =)", std::nullopt},
      {"my save =)", "rubbish"},
  };
  for (const auto& [file, content] : cases) {
    FinalBattle battle(3);
    auto& culprit = create<vandal>();
    culprit.file = file;
    culprit.content = content;
    // By the counts of the case above, the rewind comes 40 + 10 + 60 = 110 frames into turn 3, so
    // 115 frames go just past it. HP is refilled each time, so that the turn's bullets cannot end
    // the battle earlier.
    for (int frame = 0; frame < 115; ++frame) {
      gs().hp = 20;
      battle.engine().run_frame(Engine::Picture::skipped);
    }
    EXPECT_EQ(current_room(), Room::error_room) << file << ": " << content.value_or("missing");
  }
}

TEST(ZompotPhaseTwo, TheVirtuesLeadIntoTheLastTurnOnItsCue) {
  FinalBattle battle(12);
  battle.frames_to("obj_act_button_enemy");
  battle.use("obj_act_button_enemy");
  battle.reach_turn(virtues_turn);
  battle.frames_to("menu_text");
  EXPECT_EQ(gs().menu_text_string, "You found your focus.");
  // The 620 frames are counted from the appearance of the words, and the position in the music is
  // read in the frame that starts the last turn.
  EXPECT_EQ(battle.reach_turn(last_turn), 620);
  EXPECT_NEAR(sound_position(mus_omg_flower_pot_battle_p2), 26.66, 0.1);
  EXPECT_EQ(sound_gain(mus_omg_flower_pot_battle_p2), 1);
}

TEST(ZompotPhaseTwo, TheLinesAfterTheFinalBlowPutTheSoulBelowThemAndNeverUnderIt) {
  /// How many pixels of the words the soul hides, standing there.
  const auto hidden_by_soul = [](TestGame& battle, Point place) {
    // Two pictures are taken, with the soul shown and with it transparent. Pixels that differ
    // belong to the heart, and those of them that are not black underneath are pixels of words it
    // hides.
    soul().move_to(place);
    const Image with_soul = battle.picture();
    soul().alpha = 0;
    const Image under = battle.picture();
    soul().alpha = 1;
    const SpriteInfo& sheet = soul().sprite.info();
    const int left = static_cast<int>(place.x - sheet.origin_x);
    const int top = static_cast<int>(place.y - sheet.origin_y);
    int heart = 0, hidden = 0;
    for (int y = top; y < top + sheet.height; ++y) {
      for (int x = left; x < left + sheet.width; ++x) {
        if (with_soul.at(x, y) == under.at(x, y)) continue;
        ++heart;
        hidden += under.at(x, y).color != colors::black;
      }
    }
    // A soul that was not drawn at all would hide nothing and pass, so a fair number of its pixels
    // must be seen.
    EXPECT_GT(heart, 100);
    return hidden;
  };

  for (const bool english : {true, false}) {
    FinalBattle battle(13);
    gs().english = english;
    battle.stop_attacks();
    soul().move_to({320, 335});  // on the words, as a player may leave it
    mm_stop(mus_omg_flower_pot_battle_p2);
    for (int line = 0; line < 3; ++line) {
      battle.run("until menu_text.count 1 200\nuntil menu_text_index 0 200");
      const Point put = soul().position();
      EXPECT_EQ(put, (Point{320, 440})) << gs().menu_text_string;
      // The second place is higher up, towards the words: there the soul may hide nothing either,
      // which rests on the order of drawing and not on its place.
      for (const Point place : {put, Point{320, 350}}) {
        EXPECT_EQ(hidden_by_soul(battle, place), 0) << gs().menu_text_string << " at " << place.y;
      }
      soul().move_to(put);
      battle.press("z");
    }
  }
}

TEST(ZompotPhaseTwo, FightAndItemAnswerOneFreshPress) {
  FinalBattle battle(13);
  battle.frames_to("obj_item_button_enemy");
  battle.stop_attacks();
  battle.run("keep hp\nset hot 0\nset hp 5\nhold z\nwait 1");
  for (DriftingButton& button : each<DriftingButton>()) button.move_to(soul().position());
  battle.run("wait 2\nexpect hp 5\nrelease z\nwait 1\npress z\npress z\nwait 50\nexpect hp 12.5");
  EXPECT_THAT(6666 - zompot().hp, testing::AllOf(testing::Ge(534), testing::Le(634)));
  EXPECT_EQ(gs().turn, last_turn);
  EXPECT_EQ(view().x, 0);
}

}  // namespace
