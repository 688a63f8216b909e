/*
 * Checks the rules by which the engine runs a frame: the order of events, alarms, creation and
 * destruction, rooms, snapshots, errors, motion and input. Witnesses write each event they receive
 * into one shared list and then run what the test has attached to that event. The watch method
 * empties the list, runs frames and returns the matching entries, so a test sets its objects up
 * first and then compares the order. Other tests read positions and state directly.
 */
#include <gmock/gmock.h>

#include "audio/core.h"
#include "support/bare_game.h"

namespace {

using testing::ElementsAre;

// Shared by all witnesses, as their common order is what counts. The fixture empties it for each
// test.
std::vector<std::string> events;

/// Notes its events, and does in each what the test has asked for.
class witness : public Kind<witness> {
 public:
  explicit witness(std::string name = "") : name(std::move(name)) {}

  std::string name;
  std::map<std::string, std::function<void(witness&)>> on;

 private:
  void note(const std::string& event) {
    events.push_back(name + " " + event);
    // The event is noted before the attached function runs, so it is on the list even if that
    // function destroys the witness or throws. The check with contains keeps on[event] from adding
    // an empty function.
    if (on.contains(event)) on[event](*this);
  }
  void on_begin_step() override { note("begin"); }
  void on_alarm(int which) override { note("alarm" + std::to_string(which)); }
  void on_key_press(Key) override { note("key"); }
  void on_step() override { note("step"); }
  void on_collide() override { note("collide"); }
  void on_end_step() override { note("end"); }
  void on_draw() override { note("draw"); }
  void on_draw_overlay() override { note("overlay"); }
  void on_destroy() override { note("destroy"); }
};

class plain : public Kind<plain> {};
class plain_child : public Kind<plain_child, plain> {
  // A depth of 1 shows that the create handler has run, also after a change of kind.
  void on_create() override { depth = 1; }
};

class EngineTest : public testing::Test {
 protected:
  EngineTest() { events.clear(); }

  /// Runs some frames and gives those of their events that mention `word`.
  std::vector<std::string> watch(int frames, const std::string& word = "") {
    // Events from the setting up are dropped. The word is looked for anywhere in the entry, so
    // "st" finds both "step" and "destroy".
    events.clear();
    game.wait(frames);
    std::erase_if(events, [&](auto& event) { return event.find(word) == event.npos; });
    return events;
  }

  TestGame game{bare_game({{"first"}, {"second", [] { create<plain>(); }}})};
};

// Within a phase each instance finishes before the next, its alarms going by slot number: 2 before
// 5. Motion falls between step and collide, so x is 0 in the one and 3 in the other. The very low
// depth makes "a" the last to be drawn.
TEST_F(EngineTest, PhasesVisitEveryoneInCreationOrderAndDrawingGoesByDepth) {
  witness& a = create<witness>(0, 0, "a");
  witness& b = create<witness>(0, 0, "b");
  a.depth = -1e11;
  a.alarm[5] = a.alarm[2] = b.alarm[0] = 1;
  a.set_hspeed(3);
  a.on["step"] = [](witness& self) { EXPECT_EQ(self.x, 0); };
  a.on["collide"] = [](witness& self) { EXPECT_EQ(self.x, 3); };
  game.run("hold z");

  EXPECT_THAT(watch(1),
              ElementsAre("a begin", "b begin", "a alarm2", "a alarm5", "b alarm0", "a key",
                          "b key", "a step", "b step", "a collide", "b collide", "a end", "b end",
                          "b draw", "a draw", "b overlay", "a overlay"));
}

TEST_F(EngineTest, AnAlarmTakesItsWholeFramesWhoeverSetsIt) {
  witness& older = create<witness>(0, 0, "older");
  witness& setter = create<witness>(0, 0, "setter");
  witness& newer = create<witness>(0, 0, "newer");
  setter.alarm[0] = newer.alarm[3] = 1;
  setter.on["alarm0"] = [&](witness&) {
    // The fraction is dropped, so 2.9 and 2 are both due two frames later. That holds for the
    // older witness, already visited in this phase, and for the newer, whose turn is still to
    // come.
    older.alarm[1] = 2.9;
    newer.alarm[1] = 2;
    newer.alarm[3] = 0;  // due in this very frame
  };

  EXPECT_THAT(watch(2, "alarm"), ElementsAre("setter alarm0"));
  EXPECT_THAT(watch(1, "alarm"), ElementsAre("older alarm1", "newer alarm1"));
}

// An instance destroyed before its turn gets no step, and a second destroy does nothing. One
// created during the step phase joins from the next phase on, so "c" starts with collide.
TEST_F(EngineTest, CreatingAndDestroyingDuringAPhaseIsSafe) {
  witness& a = create<witness>(0, 0, "a");
  const Ref<witness> b = create<witness>(0, 0, "b");
  a.on["step"] = [&](witness& self) {
    b.destroy();
    self.destroy();
    self.destroy();
    // A hundred instances make the engine's list grow while it is being walked.
    for (int i = 0; i < 100; ++i) create<plain>();
    create<witness>(0, 0, "c");
  };

  EXPECT_THAT(watch(1), ElementsAre("a begin", "b begin", "a step", "b destroy", "a destroy",
                                    "c collide", "c end", "c draw", "c overlay"));
  EXPECT_FALSE(b);
  EXPECT_THROW(b->x = 1, std::runtime_error);
}

TEST_F(EngineTest, ChangingKindKeepsPlaceMotionAndOrder) {
  plain& older = create<plain>(5, 6);
  create<plain_child>();
  const Ref<plain> handle = older;
  older.set_motion(90, 2);

  change_kind<plain_child>(older);
  game.wait(1);

  EXPECT_EQ(count<plain>(), 2);
  // The changed instance is now the first plain_child, although the other was created as one
  // before it: it keeps its older place in the order.
  EXPECT_EQ(first<plain_child>(), handle.get());
  EXPECT_EQ(handle->position(), (Point{5, 4}));
  EXPECT_EQ(handle->depth, 1);
}

TEST_F(EngineTest, ARoomChangeWaitsForTheEventAndRunsNoDestroyHandlers) {
  create<witness>(0, 0, "leaver").on["step"] = [](witness&) {
    go_to_next_room();
    EXPECT_EQ(current_room(), Room{0});
  };
  create<witness>(0, 0, "left");
  create<witness>(0, 0, "traveller").persistent = true;
  view().angle = 90;

  // No destroy is noted, and "left" gets no step, since the room changes as soon as the leaver's
  // handler is over. The persistent traveller still has its step in this frame.
  EXPECT_THAT(watch(1, "st"), ElementsAre("leaver step", "traveller step"));
  EXPECT_EQ(count<witness>(), 1);
  EXPECT_EQ(count<plain>(), 1);
  EXPECT_EQ(view().angle, 0);
}

TEST_F(EngineTest, APersistentRoomComesBackAsItWas) {
  game.run("room second");
  const Ref<plain> resident = the<plain>();
  resident->set_hspeed(1);
  view().x = 40;
  set_room_persistent(true);

  // The resident moves for the 2 frames spent in its room and stands still for the 5 spent
  // elsewhere, so it comes back at x 2. Its handle is empty while it is away.
  game.run("wait 2\n room first\n wait 5");
  EXPECT_FALSE(resident);
  game.run("room second");
  EXPECT_EQ(count<plain>(), 1);
  EXPECT_EQ(resident->x, 2);
  EXPECT_EQ(view().x, 40);

  // Once the kept rooms are released, the second room is built afresh and its plain starts at 0.
  game.run("room first");
  release_kept_rooms();
  game.run("room second\n expect plain.x 0");
}

TEST_F(EngineTest, ASnapshotBringsBackInstancesStateAndAlarmsThatWereDue) {
  const std::string file = temporary_file("snapshot");
  const Ref<plain> mover = create<plain>();
  mover->set_hspeed(1);
  witness& saver = create<witness>(0, 0, "saver");
  saver.alarm[0] = 1;
  saver.on["alarm0"] = [&](witness& self) {
    // What follows the save must be undone by loading. The alarm of "later" is due in this frame
    // but has not yet fired, so it is saved as due and fires again after the load.
    save_snapshot(file);
    self.alarm[1] = 3;
    stored_state() = 7;
    create<plain_child>();
    play_sound(mus_tale);
  };
  saver.on["alarm1"] = [&](witness&) { load_snapshot(file); };
  create<witness>(0, 0, "later").alarm[4] = 1;

  EXPECT_THAT(watch(4, "alarm"),
              ElementsAre("saver alarm0", "later alarm4", "saver alarm1", "later alarm4"));
  // The save came before the frame's motion, with x at 0, and the frame that loads adds one step.
  // The sound was started after the save and plays on regardless.
  EXPECT_EQ(mover->x, 1);
  EXPECT_EQ(std::any_cast<int>(stored_state()), 0);
  EXPECT_FALSE(exists<plain_child>());
  EXPECT_NEAR(sound_position(mus_tale), 0.1, 1e-9);

  write_file(file, "something else");
  EXPECT_THROW(load_snapshot(file), std::runtime_error);
}

// The first error is recorded and the witness still gets its remaining events, down to the
// overlay. A FatalError leaves run_frame itself.
TEST_F(EngineTest, AnExceptionEndsOnlyItsHandlerUnlessItIsFatal) {
  witness& a = create<witness>(0, 0, "a");
  a.on["step"] = [](witness&) { the<plain>(); };
  game.engine().run_frame(Engine::Picture::skipped);
  EXPECT_EQ(last_error(), "There is no plain here.");
  EXPECT_EQ(events.back(), "a overlay");

  a.on["step"] = [](witness&) { throw FatalError("no more"); };
  EXPECT_THROW(game.engine().run_frame(Engine::Picture::skipped), FatalError);
}

// Ten frames at -15 lead 150 pixels backwards. The ends are compared exactly, so an axis must not
// pick up the tiny remainders that sine and cosine leave at right angles.
TEST_F(EngineTest, MotionAlongAnAxisIsExactAndANegativeSpeedKeepsItsHeading) {
  for (const auto& [heading, end] :
       {std::pair{0, Point{-150, 0}}, {90, {0, 150}}, {180, {150, 0}}, {-90, {0, -150}}}) {
    plain& mover = create<plain>();
    mover.set_motion(heading, -15);
    game.wait(10);
    EXPECT_EQ(mover.position(), end);
    EXPECT_EQ(mover.heading(), wrap_degrees(heading));
  }
}

// The path is 7 + 9 = 16 long and counts in room coordinates, not from the walker's 50, 50. After
// two frames 10 are walked: 7 across and 3 down. Four frames would make 20, but the walker stops
// at the end.
TEST_F(EngineTest, APathIsWalkedAroundItsCornersToItsEnd) {
  const Point corners[] = {{0, 0}, {7, 0}, {7, 9}};
  plain& walker = create<plain>(50, 50);
  walker.follow_path(corners, 5);
  game.wait(2);
  EXPECT_EQ(walker.position(), (Point{7, 3}));
  game.wait(2);
  EXPECT_EQ(walker.position(), (Point{7, 9}));
  EXPECT_FALSE(walker.on_path());
}

TEST_F(EngineTest, AShortTapCountsAndASimulatedReleaseLeavesARealKeyHeld) {
  // The z key goes down and up again before a frame has run, yet that frame must see it pressed,
  // held and released.
  game.run("hold z\n release z\n hold left\n wait 1");
  EXPECT_TRUE(key_pressed(Key::z) && key_held(Key::z) && key_released(Key::z));

  simulate_release(Key::left);
  simulate_press(Key::x);
  game.wait(1);
  EXPECT_FALSE(key_held(Key::z));
  EXPECT_TRUE(key_held(Key::left) && key_pressed(Key::x));

  game.engine().input.release_everything();
  game.wait(1);
  EXPECT_TRUE(key_released(Key::left) && key_released(Key::x));
}

}  // namespace
