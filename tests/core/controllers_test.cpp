/*
 * Checks input and shutdown through scripted games: the touch pad's areas, quitting with esc or by
 * closing the window, the debug keys and the error screen. A script gives touches and keys and
 * lets frames pass, and the held keys or the game's state are compared afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/core.h"
#include "support/test_game.h"

namespace {

std::vector<Key> held_keys() {
  std::vector<Key> held;
  // The order here is the order of the result, so expected lists have to follow it.
  for (Key key : {Key::z, Key::x, Key::c, Key::up, Key::down, Key::left, Key::right}) {
    if (key_held(key)) held.push_back(key);
  }
  return held;
}

}  // namespace

TEST(TouchPad, EachAreaPressesItsKeys) {
  // The points at 399 and 400, and at 559 and 560, lie on both sides of the column borders. A
  // second finger on the direction pad adds nothing to the first, while one on a button is held
  // along with it.
  const std::pair<std::string, std::vector<Key>> cases[] = {
      {"touch 0 560 100", {Key::z}},
      {"touch 0 559 400", {Key::x}},
      {"touch 0 400 300", {Key::c}},
      {"touch 0 240 260", {Key::up, Key::right}},
      {"touch 0 140 460", {Key::down}},
      {"touch 0 399 370", {Key::right}},
      {"touch 0 20 360\ntouch 1 260 360", {Key::left}},
      {"touch 0 20 360\ntouch 1 500 360", {Key::x, Key::left}},
  };
  for (const auto& [touches, keys] : cases) {
    TestGame game;
    game.run(touches + "\nwait 3");
    EXPECT_EQ(held_keys(), keys) << touches;
    game.run("lift 0\nlift 1\nwait 2");
    EXPECT_TRUE(held_keys().empty()) << touches;
  }
}

TEST(TouchPad, ASecondFingerIsANewPress) {
  TestGame game;
  game.run("touch 0 600 400\nwait 5");
  // The key is still held, but its press was over after the first frame.
  EXPECT_FALSE(key_pressed(Key::z));
  game.run("touch 1 600 300\nwait 2");
  // z was never let go, yet another finger in its area counts as a press.
  EXPECT_TRUE(key_pressed(Key::z));
}

TEST(TouchPad, LeavesTheKeyboardAloneAndLetsGoWhenHidden) {
  TestGame game;
  game.run("hold left\ntouch 0 500 400\nwait 5");
  EXPECT_EQ(held_keys(), (std::vector{Key::x, Key::left}));
  game.run("press m\nwait 2\nexpect mobile 0");
  // The finger is still down; hiding the pad lets go of x but not of the key on the keyboard.
  EXPECT_EQ(held_keys(), std::vector{Key::left});
}

TEST(KeyWatcher, EscQuitsAfterFortyFiveFrames) {
  TestGame game;
  // Letting go one frame short resets the count, so the second hold needs the full 45 again.
  game.run("hold esc\nwait 44\nrelease esc\nwait 1\nexpect quit_time 0");
  game.run("hold esc\nwait 44\nexpect running 1\nwait 1\nexpect running 0");
}

TEST(KeyWatcher, TheGenocideEndingCannotBeQuit) {
  TestGame game;
  game.run("room ge_ending\nhold esc");
  game.engine().input.request_close();
  // Neither esc nor the close request ends the game in this room. Esc is released before the
  // change, so in the next room only the new request can end it.
  game.run("wait 50\nexpect running 1\nrelease esc\nroom tale");
  game.engine().input.request_close();
  game.run("wait 1\nexpect running 0");
}

TEST(KeyWatcher, DebugKeysNeedTheDebugMode) {
  TestGame game;
  game.run("press f8\npress t\nexpect turn 0");
  game.run("set debug_mode 1\npress f8\npress t\nexpect turn 1\nhold f\nwait 1");
  EXPECT_EQ(window().frame_rate, 120);
  // With debug mode on, HP of 0 are filled up again within the frame.
  game.run("release f\nset hp 0\nwait 1\nexpect hp 16");
  EXPECT_EQ(window().frame_rate, 30);
}

TEST(ErrorScreen, EndsTheGameAfterTenSeconds) {
  TestGame game;
  Engine& engine = game.engine();
  engine.run_event([] { throw std::runtime_error("the hose is tangled"); });
  // 300 frames at 30 a second are ten seconds; the game still runs after the last of them and
  // stops in the next.
  for (int frame = 0; frame < 300; ++frame) engine.run_frame(Engine::Picture::skipped);
  EXPECT_EQ(current_room(), Room::error_room);
  EXPECT_TRUE(engine.running());
  engine.run_frame(Engine::Picture::skipped);
  EXPECT_FALSE(engine.running());
}
