/*
 * Walks through the screens outside play: language choice, disclaimer, tale, both titles, the
 * replay cards and the room after a battle. Scripted key presses drive each screen, and the
 * results are read from the current room, the settings file, the save and its picture. Waits
 * before the first press matter, because a screen can ignore keys that come too early, and the
 * entries of the title depend on whether a save exists.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "core/core.h"
#include "core/front_end/title_texts.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "core/walker.h"
#include "runtime/files.h"
#include "runtime/surface.h"
#include "support/test_game.h"

namespace {

// Gold 77 and slots full of item 2 differ from a new game, so a test can tell what was kept from
// this save and what was replaced.
void save_a_game() {
  gs().player() = new_game_defaults();
  gs().gold = 77;
  gs().item_list.fill(2);
  save_file();
}

void press(TestGame& game, const std::string& key, int times) {
  for (int i = 0; i < times; ++i) game.run("press " + key);
}

}  // namespace

TEST(StartUp, TheDisclaimerOpensTheShippedGuideAndIsShownOnce) {
  TestGame game;
  // The first c comes before a language is chosen and must open nothing. The same key, pressed 20
  // frames after the choice, opens the guide in the chosen language.
  game.run("press c\npress z\npress right\npress down\npress left\npress z");
  EXPECT_FALSE(window().page_to_open);
  EXPECT_EQ(stored_english(), false);
  game.run("wait 20\npress c");
  EXPECT_EQ(window().page_to_open, data_file("guide/zh.html"));
  EXPECT_TRUE(file_exists(data_file("guide/zh.html")) && file_exists(data_file("guide/en.html")));
  game.run("wait 160\nexpect room language\nuntil room tale 20");

  // A restart goes straight to the tale: the stored language holds and the disclaimer is not
  // repeated.
  game.engine().run_event(restart_game);
  game.run("expect room tale\nexpect english 0\nexpect obj_data.count 1");
}

TEST(StartUp, EverySlideIsToldInTime) {
  for (bool english : {true, false}) {
    TestGame game;
    gs().english = english;
    // The first look comes at frame 220 and the others 301 frames apart, so every slide is checked
    // at the same point of its time. A menu_text_index of 0 there means its text has been typed
    // out.
    game.run("room tale\nwait 220");
    for (int slide = 0; slide < 9; ++slide) {
      game.run("expect obj_tale.frame " + std::to_string(slide) + "\nexpect menu_text_index 0");
      game.wait(301);
    }
    game.run("expect room menu\nexpect mus_tale.playing 0");
  }
}

TEST(Title, TakesKeysFromFrameFiftyFiveAndWraps) {
  TestGame game;
  // Down comes too early and is lost. Up then wraps from the first entry to the last, which quits.
  // Had both keys counted, z would have fallen on the first entry.
  game.run("room menu\nwait 52\npress down\npress up\nexpect mus_menu_ne.playing 1");
  game.run("press z\nexpect running 0");
}

TEST(Title, SwitchingLanguageIsStoredAndRelabels) {
  TestGame game;
  game.run("room menu\nwait 55\npress down\npress down\npress z\nexpect menu_text_static.count 6");
  EXPECT_EQ(stored_english(), false);
  EXPECT_EQ(the<menu_text_static>().menu_text_static_string, " 全部战斗");
  game.run("press z\nexpect english 1");
}

TEST(Title, ResetKeepsOnlyTheLanguageAndTheIntroFlag) {
  TestGame game;
  gs().english = false;
  save_a_game();
  write_setting(Setting::PDC, 3);
  // With a save present the third entry is the reset; without one, the same keys switch the
  // language, as in the test above.
  game.run("room menu\nwait 55\npress down\npress down\npress z\nwait 148");
  EXPECT_NEAR(view().angle, 11175, 0.01);
  // The view is straight again one frame after the 40 texts are counted. The save is still there
  // 19 frames later and gone on the twentieth, so a game closed before that frame keeps it.
  game.run("wait 41\nexpect menu_text.count 40\nwait 1\nexpect view.angle 0\nwait 19");
  EXPECT_TRUE(save_exists());
  game.wait(1);
  EXPECT_FALSE(save_exists());
  EXPECT_EQ(stored_english(), false);
  EXPECT_EQ(read_setting(Setting::INTRO), 1);
  EXPECT_EQ(read_setting(Setting::PDC), 0);

  // After the reset a new game begins by itself, and its arrival at the gate leaves a picture that
  // can be loaded.
  game.run(
      "until black5.count 1 600\nuntil menu_text_index 0 90\nexpect room menu\n"
      "until room gate 90\nexpect gold 20");
  EXPECT_TRUE(Surface::load(save_picture_file()));
}

TEST(Title, ADamagedPictureCountsAsAbsent) {
  TestGame game;
  save_a_game();
  // These bytes are no image at all. The title must still draw, and the second entry must still
  // continue the save.
  write_file(save_picture_file(), "no picture");
  game.run("room menu\nwait 60");
  game.picture();
  game.run("press down\npress z\nexpect room gate");
}

TEST(Title, APictureOfAnotherSizeIsRefusedBeforeItIsDecoded) {
  // Gives the pixels of the title so that two runs can be compared: a picture that is used changes
  // them, and a refused one leaves them as they are with no file. The error stream must stay empty
  // in every case.
  const auto title_with_picture = [](const std::optional<std::string>& picture) {
    TestGame game;
    save_a_game();
    if (picture) write_file(save_picture_file(), *picture);
    testing::internal::CaptureStderr();
    game.run("room menu\nwait 60");
    const Image shown = game.picture();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    return shown.pixels;
  };
  // A huge picture in a small file: a header of 20000 x 20000 pixels, with its check sum, and
  // too little data to fill it.
  std::string huge = encode_png(Image(640, 480));
  // A PNG keeps its width at byte 16 and its height at byte 20, each as four bytes with the
  // highest first; 0x4e20 is 20000. The explicit length of 4 keeps the leading zero bytes in the
  // string.
  for (const int at : {16, 20}) huge.replace(at, 4, std::string("\0\0\x4e\x20", 4));
  const auto header = reinterpret_cast<const Bytef*>(huge.data() + 12);
  // The check sum covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12, and
  // is stored right behind them at offset 29. Without a matching sum the header could be refused
  // as corrupt, and its size would not be what is tested.
  const uLong sum = crc32(0, header, 17);
  for (int byte = 0; byte < 4; ++byte) huge[29 + byte] = static_cast<char>(sum >> (24 - 8 * byte));

  Image white(640, 480);
  std::ranges::fill(white.pixels, Pixel{colors::white, 255});
  const auto without = title_with_picture(std::nullopt);
  EXPECT_NE(title_with_picture(encode_png(white)), without);
  // One row too many is enough for a refusal.
  white = Image(640, 481);
  std::ranges::fill(white.pixels, Pixel{colors::white, 255});
  EXPECT_EQ(title_with_picture(encode_png(white)), without);
  EXPECT_EQ(title_with_picture(huge), without);
}

TEST(Title, TheEnglishMonologuesKeepTheirTiming) {
  TestGame game;
  EXPECT_EQ(auto_advance_time(start_text(), 30), 834);
  EXPECT_EQ(auto_advance_time(older_start_text(), 30), 830);
}

TEST(Title, EachMonologueIsTypedBeforeTheNewGameBegins) {
  for (bool english : {true, false}) {
    TestGame game;
    gs().english = english;
    game.run("room menu\nwait 55\npress down\npress z\nwait 1");
    // Typing must still be going on when the count starts, and the finished text must stay for
    // more than one frame before the gate.
    const int typing = game.frames_until(menu_text_done);
    const int rest = game.frames_until([] { return current_room() == Room::gate; });
    EXPECT_GT(typing, 0) << english;
    EXPECT_GT(rest, 1) << english;
  }
}

TEST(Replays, EachCardSavesItsPresetAndGoesToItsRoom) {
  struct Case {
    int card;
    Room room;
    int lv, xp, hp, arm, armor;
    Inventory slots;
    bool ge, walks;
  };
  // clang-format off
  const Case cases[] = {
      {0, Room::unsodded_wall_nut_bowling, 1, 0, 20, 41, 1, {}, false, true},
      {1, Room::sunflower_ne_battle, 1, 0, 20, 25, 33, {5, 8, 7, 9, 2}, false, false},
      {2, Room::fume_ne_battle, 1, 0, 20, 30, 38, {5, 8, 8, 21, 15, 18, 18, 20, 23}, false, false},
      {4, Room::marigold_appear, 1, 0, 20, 30, 38, {}, false, false},
      {5, Room::fog_bridge, 10, 1200, 56, 27, 34, {5, 8, 6, 6, 6, 7, 7, 23, 35}, true, true},
      {6, Room::roof, 19, 50000, 92, 31, 39, {5, 8, 8, 21, 16, 20, 20, 20, 23}, true, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    TestGame game;
    save_a_game();
    write_file(save_picture_file(), "stale");
    game.run("room menu\nwait 55\npress z\nwait 10");
    press(game, "right", c.card);
    game.run("press z\nexpect mus_menu_ne.playing 0");
    EXPECT_EQ(current_room(), c.room);
    EXPECT_EQ(the<Walker>().visible, c.walks);
    EXPECT_EQ(file_exists(save_picture_file()), c.room == Room::roof);

    // Loading again makes the checks below read what the card wrote to disk and not what it left
    // in memory. Gold stays at the 77 of the earlier save, while the stats, equipment and slots
    // come from the card.
    load_file();
    const game_state& saved = gs();
    EXPECT_EQ(std::tuple(saved.room_, saved.lv, saved.xp, saved.hp, saved.arm, saved.armor),
              std::tuple(c.room, c.lv, c.xp, c.hp, c.arm, c.armor));
    EXPECT_EQ(std::tuple(saved.item_list, saved.ge, saved.gold), std::tuple(c.slots, c.ge, 77));
  }
}

TEST(Replays, ZompotsCardDoesNothingAndTheEndingSavesNothing) {
  TestGame game;
  game.run("room menu\nwait 55\npress z\nwait 10");
  press(game, "right", 3);
  game.run("press z\nexpect room menu\nexpect mus_menu_ne.playing 1");
  // The refused card leaves the selection at 3, so four steps to the left pass card 0 and wrap to
  // the last card.
  press(game, "left", 4);
  game.run("press z\nexpect room ge_ending\nexpect Walker.count 0");
  EXPECT_FALSE(save_exists());
}

TEST(AfterBattle, TheFirstCardRestartsAndTheFourthLeadsToTheFlowerPot) {
  TestGame game;
  game.run("room room25\npress z\nwait 17\nexpect room room25\nwait 1\nexpect room language");
  for (const auto& [checkpoint, room] :
       {std::pair(0, Room::flower_pot_tale), std::pair(2, Room::omg_flower_pot_tip)}) {
    write_setting(Setting::OFT, checkpoint);
    game.run("room room25\npress right\npress right\npress right\npress z");
    EXPECT_EQ(current_room(), room);
    EXPECT_EQ(gs().room_, Room::flower_pot_room);
  }
}

TEST(AfterBattle, TheSignIsWrittenInThePlayersLanguageAlone) {
  const std::string english = "Z on the first\r\ncard returns\r\nto the start";
  const std::string chinese = "第一张卡片上\r\n按 Z 键\r\n即可回到开头";
  for (bool in_english : {true, false}) {
    TestGame game;
    gs().english = in_english;
    std::vector<std::string> drawn;
    game.engine().on_text = [&](const Font&, std::string_view text, Point, const TextStyle&) {
      drawn.emplace_back(text);
    };
    game.run("room room25\nwait 2");
    EXPECT_GT(std::ranges::count(drawn, in_english ? english : chinese), 0) << in_english;
    EXPECT_EQ(std::ranges::count(drawn, in_english ? chinese : english), 0) << in_english;
    // The list is declared after the game and so is destroyed before it. The hook refers to the
    // list and must be gone by then.
    game.engine().on_text = nullptr;
  }
}

TEST(OlderTitle, StartsContinuesAndResets) {
  TestGame game;
  // 830 is also what auto_advance_time gives for the older English monologue, so a change to that
  // text moves this number too.
  game.run("room save\nwait 829\nexpect room save\nwait 1\nexpect room gate\nexpect gold 0");
  game.run("set gold 5\nroom save\npress z\nexpect room gate\nexpect gold 0");
  game.run("room save\npress right\npress z\nuntil room language 300");
  EXPECT_FALSE(save_exists());
}
