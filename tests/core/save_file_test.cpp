/*
 * Checks the save and the settings file on disk: their exact form, what a load accepts, what it
 * says about damage, and how the two agree when a game stops between writing them. The fixture
 * saves a new game and keeps its lines, and many tests change one of these and load again. A load
 * either replaces the whole player or fails with a message, leaving both memory and file alone.
 * The title's summary must follow the save that Continue would load.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <tuple>

#include "app/game.h"
#include "app/room_order.h"
#include "core/typewriter.h"

#include "core/settings.h"
#include "core/stats.h"
#include "runtime/files.h"
#include "support/test_game.h"

class SaveFile : public testing::Test {
 protected:
  SaveFile() {
    gs().player() = new_game_defaults();
    save_file();
    lines = read_lines(file).value();
  }

  // Ends lines with a bare line feed, unlike the game's own carriage return and line feed, so
  // every load through this helper also tests that form.
  void write_lines(const std::vector<std::string>& content) {
    std::string text;
    for (const std::string& line : content) text += line + "\n";
    write_file(file, text);
  }

  // Turns the outcome of a load into text, so that a load that wrongly succeeds shows up as a
  // plain mismatch.
  std::string fatal_message_of_loading() {
    try {
      load_file();
    } catch (const FatalError& error) {
      return error.what();
    }
    return "it loaded";
  }

  TestGame game;
  const std::string file = working_file("TUSKMERE.sav");
  std::vector<std::string> lines;
};

TEST_F(SaveFile, ANewGameWritesFortyTwoLines) {
  std::string expected = "Imp\r\n1\r\n0\r\n20\r\n20\r\n10\r\n10\r\n0\r\n0\r\n41\r\n1\r\n";
  for (int i = 0; i < 22; ++i) expected += "0\r\n";
  expected += "20\r\n0\r\n0\r\n0\r\n3\r\n0\r\n0\r\n0\r\n0\r\n";
  EXPECT_EQ(read_file(file), expected);
}

TEST_F(SaveFile, LoadsWhatWasSaved) {
  // Nearly every value differs from its neighbours, so two fields written or read in the wrong
  // order would not compare equal.
  const PlayerRecord saved{"Imp",
                           7,
                           301,
                           44,
                           19.5,
                           22,
                           11,
                           5,
                           10,
                           25,
                           34,
                           {1, 2, 3, 4, 5, 6, 7, 8, 41},
                           {9, 0, 0, 0, 8},
                           {7, 0, 0, 6},
                           {1, 0, 0, 5},
                           55,
                           2,
                           3,
                           3725,
                           Room::roof,
                           4,
                           false,
                           true,
                           {1}};
  gs().player() = saved;
  save_file();
  // Clearing the player first makes sure that the values compared below come from the file.
  gs().player() = {};
  load_file();
  EXPECT_EQ(gs().player(), saved);
  EXPECT_EQ(read_lines(file)->at(4), "19.50");
  EXPECT_EQ(load_save_data().save_box_text(), "Imp    LV7   1:2:5\r\nThe Roof");
}

TEST_F(SaveFile, AnOlderSaveWithBareLineFeedsAndNoFlagsLoads) {
  lines.pop_back();
  write_lines(lines);
  gs().flag = {1};
  load_file();
  EXPECT_EQ(gs().player(), new_game_defaults());
}

std::string damaged_message(int line) {
  return "The save is damaged at line " + std::to_string(line) + " of\n" +
         working_file("TUSKMERE.sav") +
         "\nand was left as it is. Reset on the title,\nor a card of Full battles, starts again.";
}

TEST_F(SaveFile, ADamagedSaveIsFatalAndChangesNothing) {
  // Lines count from 1: 12 to 20 are the item slots, 34 is the gold and 42 the flag. The values
  // include text, control characters, numbers out of range, fractions where whole numbers belong,
  // and numbers that are not finite.
  const std::pair<int, const char*> damages[] = {
      {1, "Imp\r[GENEAL]\rENGLISH=0"},  // would split the settings file's summary
      {1, "Imp\x01"},
      {1, "\x7f"},
      {2, "21"},
      {2, "-1"},
      {3, "many"},
      {3, "1e300"},
      {5, "nan"},
      {5, "inf"},
      {5, "0"},  // every load would die at once
      {5, "-3"},
      {10, "42"},
      {20, "-1"},
      {12, "2.5"},
      {30, "6"},
      {34, ""},
      {42, "yes"}};
  // Gold that no file here contains. If a failed load had already stored some of its fields, the
  // comparison at the end of the test would show it.
  gs().gold = 777;
  const PlayerRecord before = gs().player();
  const auto expect_damaged = [&](int line, const std::string& text) {
    std::vector<std::string> damaged = lines;
    damaged[line - 1] = text;
    write_lines(damaged);
    EXPECT_EQ(fatal_message_of_loading(), damaged_message(line)) << text;
    // The refused file must stay as it was, since the message promises that to the player.
    EXPECT_EQ(read_lines(file), damaged);
  };
  for (const auto& [line, text] : damages) expect_damaged(line, text);
  // Rooms that only lead on or show a screen of their own, and rooms that do not exist.
  for (const int room : {0, 1, 2, 17, 27, 28, 29, 30, 31, 34, -1}) {
    expect_damaged(38, std::to_string(room));
  }
  // Only the last line may be missing. With 40 lines the load stops at the first one it needs, 41.
  lines.resize(40);
  write_lines(lines);
  EXPECT_EQ(fatal_message_of_loading(), damaged_message(41));
  // In Chinese the message is followed by the English one; in English it stands alone.
  gs().english = false;
  EXPECT_EQ(
      fatal_message_of_loading(),
      "存档第 41 行已损坏：\n" + working_file("TUSKMERE.sav") +
          "\n文件未作改动。在标题画面选择“重置”，\n或“全部战斗”中的一场战斗，即可重新开始。\n" +
          damaged_message(41));
  delete_save();
  EXPECT_EQ(fatal_message_of_loading(), "找不到存档。\nFile didn't find.");
  gs().english = true;
  EXPECT_EQ(fatal_message_of_loading(), "File didn't find.");
  EXPECT_EQ(gs().player(), before);
}

TEST_F(SaveFile, EveryRoomThatPlayCanResumeInLoads) {
  for (const Room room :
       {Room::gate, Room::unsodded_wall_nut_bowling, Room::fog_bridge, Room::flower_pot_room,
        Room::sunflower_ne_battle, Room::marigold_appear, Room::walking_test}) {
    gs().room_ = room;
    save_file();
    EXPECT_EQ(fatal_message_of_loading(), "it loaded");
  }
}

TEST_F(SaveFile, ADeathKeepsOnlyThePlayTime) {
  gs().time = 160;
  gs().gold = 999;
  death_save();
  lines[36] = "160";
  EXPECT_EQ(read_lines(file), lines);
  EXPECT_EQ(load_save_data().TIME, 160);
  // Memory is back at the new game, play time included; the 160 is found in the file and the
  // summary.
  EXPECT_EQ(gs().player(), new_game_defaults());
}

TEST_F(SaveFile, AFailedSaveBringsTheErrorScreenAndNoSuccess) {
  remove_file(file);
  // A folder with the save's name makes the write fail.
  create_folder(file);
  bool reported_success = false;
  game.engine().run_event([&] {
    save_file();
    // Must not be reached: a failed save leaves the running event at once, so code after save_file
    // can rely on the save having been written.
    reported_success = true;
  });
  game.engine().run_frame(Engine::Picture::skipped);
  EXPECT_FALSE(reported_success);
  EXPECT_EQ(current_room(), Room::error_room);
}

TEST(Settings, DamagedValuesReadAsTheirDefaults) {
  TestGame game;
  // Each bad value falls back to its own default and leaves the others alone. PDC is valid here,
  // so raising it counts on from 2 to 3.
  write_file(working_file("TUSKMERE.ini"),
             "[GENEAL]\nENGLISH=7\n[PLAYER]\nLV=99\nTIME=-5\nROOM=100\nGE=x\n"
             "[FLOWER POT]\nOFT=8\nOFS=0.5\n[PEASHOOTER]\nPDC=2\n");
  EXPECT_EQ(stored_english(), std::nullopt);
  EXPECT_EQ(load_save_data().title_text(),
            "Imp\r\n\tLV1\r\n\tTIME 0:0:0\r\n\r\n\tEntrance of\r\nthe Garden");
  EXPECT_EQ(read_setting(Setting::OFT), 0);
  EXPECT_EQ(read_setting(Setting::OFS), 0);
  raise_setting(Setting::PDC);
  EXPECT_EQ(read_setting(Setting::PDC), 3);
}

namespace {

/// What the title shows of the save beside its menu.
std::string title_summary(TestGame& game) {
  game.run("room menu\nwait 60");
  for (const menu_text_static& label : each<menu_text_static>()) {
    // The labels on the title are told apart by position alone, so moving the summary means
    // changing these numbers.
    if (label.x == 60 && label.y == 200) return label.menu_text_static_string;
  }
  return "no summary";
}

std::string title_text_of(const PlayerRecord& player) {
  return SaveSummary{player.name, player.lv, player.time, player.room_, player.pe, player.ge}
      .title_text();
}

}  // namespace

TEST(Settings, ANulByteDamagesOnlyItsOwnLine) {
  TestGame game;
  using namespace std::string_literals;
  // The s suffix gives the string its full length. As a plain C string it would end at the zero
  // byte and the lines after it would never be written.
  write_file(working_file("TUSKMERE.ini"),
             "[GENEAL]\nENGLISH=0\n[PEASHOOTER]\nPDC=2\0\nPLK=1\n[FLOWER POT]\nOFT=3\n"s);
  for (int reading = 0; reading < 2; ++reading) {
    EXPECT_EQ(read_setting(Setting::PDC), 0);
    EXPECT_EQ(read_setting(Setting::PLK), 1);
    EXPECT_EQ(read_setting(Setting::OFT), 3);
    EXPECT_EQ(stored_english(), false);
    // The write happens between the two readings, so the second round shows that rewriting the
    // file neither loses its good lines nor spreads the damage.
    write_setting(Setting::PP2, 1);  // and again after a write
  }
}

TEST_F(SaveFile, TheTitleShowsTheSaveThatContinueLoadsWhicheverFileAGameStoppedBefore) {
  PlayerRecord older = new_game_defaults();
  older.time = 100;
  PlayerRecord newer = older;
  newer.lv = 7;
  newer.time = 3725;
  newer.room_ = Room::roof;
  newer.pe = true;
  // Stopped after the save, before its summary; and the other way round.
  for (const auto& [saved, summary] : {std::pair(newer, older), std::pair(older, newer)}) {
    gs().player() = saved;
    save_file();
    // Storing a summary that disagrees with the save just written stands for a stop between the
    // two writes. The save must win in both directions, in the title's text, its music and the
    // room it continues in.
    store_summary(summary, Routes::written);
    EXPECT_EQ(title_summary(game), title_text_of(saved));
    game.run(saved.pe ? "expect mus_menu_pe.playing 1" : "expect mus_menu_ne.playing 1");
    game.run("press down\npress z\nwait 2");
    EXPECT_EQ(std::tuple(current_room(), gs().lv, gs().pe),
              std::tuple(saved.room_, saved.lv, saved.pe));
  }
}

TEST_F(SaveFile, AGameKilledWhileSavingLeavesASummaryThatAgreesAndNoDrafts) {
  for (int round = 0; round < 12; ++round) {
    const pid_t saver = fork();
    if (saver == 0) {
      // The child never leaves this loop, so it cannot run the rest of the test. Level, time and
      // room change with each round, so a summary left over from another save would be noticed.
      for (int i = 1;; ++i) {
        gs().lv = i % max_lv + 1;
        gs().time = i;
        gs().room_ = i % 2 ? Room::roof : Room::gate;
        save_file();
        gs().time = i + 1;
        death_save();
      }
    }
    // The delay grows from 3 to 14 milliseconds over the twelve rounds, so that the kill falls at
    // different points of the writing.
    usleep(3000 + 1000 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    // The checks run after a new game has started on the same folder, so drafts cleared and
    // summaries mended during start-up count as correct.
    const HeadlessGame next(tuskmere(), working_folder());
    for (const auto& entry : std::filesystem::directory_iterator(working_folder())) {
      EXPECT_FALSE(entry.path().string().ends_with(".draft")) << entry.path();
    }
    load_file();
    EXPECT_EQ(load_save_data().title_text(), title_text_of(gs().player()));
  }
}

// Saves, warps and the replay cards store rooms by number, so a room moved in the list would send
// every save written before it somewhere else. New rooms go at the end.
TEST(SavedRooms, EachKeepsTheNumberThatSavesStore) {
  constexpr std::array<std::string_view, 34> stored = {
      "language",
      "tale",
      "menu",
      "gate",
      "flower_pot_meeting",
      "unsodded_city_gate",
      "unsodded_room_1",
      "unsodded_room_2",
      "unsodded_slot_machine",
      "unsodded_wall_nut_bowling",
      "fog_bridge",
      "roof",
      "flower_pot_battle",
      "training_jalapeno_battle",
      "sunflower_ne_battle",
      "fume_ne_battle",
      "flower_pot_tale",
      "save",
      "flower_pot_room",
      "omg_flower_pot_tip",
      "omg_flower_pot_battle",
      "marigold_appear",
      "marigold_pe_battle",
      "sun_shroom_battle",
      "cactus_ge_battle",
      "peashooter_ge_battle",
      "ge_ending",
      "error_room",
      "soul_break_animate",
      "game_over",
      "black_room",
      "room25",
      "walking_test",
      "battle_test",
  };
  const std::vector<RoomPlan> order = room_order();
  // Stops the test here when the lengths differ, since the loop below would otherwise index past
  // the end of the shorter list. A room added at the end needs its name added above as well.
  ASSERT_EQ(order.size(), stored.size());
  for (std::size_t number = 0; number < stored.size(); ++number)
    EXPECT_EQ(order[number].name, stored[number]) << "room " << number;
}
