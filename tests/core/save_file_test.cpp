#include "core/save_file.h"

#include <gtest/gtest.h>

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

  void write_lines(const std::vector<std::string>& content) {
    std::string text;
    for (const std::string& line : content) text += line + "\n";
    write_file(file, text);
  }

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

TEST_F(SaveFile, ADamagedSaveIsFatalAndChangesNothing) {
  const std::pair<int, const char*> damages[] = {
      {2, "21"},  {2, "-1"},   {3, "many"}, {3, "1e300"}, {5, "nan"}, {5, "inf"}, {10, "42"},
      {20, "-1"}, {12, "2.5"}, {30, "6"},   {34, ""},     {38, "34"}, {38, "30"}, {42, "yes"}};
  gs().gold = 777;
  const PlayerRecord before = gs().player();
  for (const auto& [line, text] : damages) {
    std::vector<std::string> damaged = lines;
    damaged[line - 1] = text;
    write_lines(damaged);
    EXPECT_EQ(fatal_message_of_loading(),
              "TUSKMERE.sav is damaged at line " + std::to_string(line) + ".");
    EXPECT_EQ(read_lines(file), damaged);
  }
  lines.resize(40);
  write_lines(lines);
  EXPECT_EQ(fatal_message_of_loading(), "TUSKMERE.sav is damaged at line 41.");
  delete_save();
  EXPECT_EQ(fatal_message_of_loading(), "File didn't find.");
  gs().english = false;
  EXPECT_EQ(fatal_message_of_loading(), "找不到存档。\nFile didn't find.");
  EXPECT_EQ(gs().player(), before);
}

TEST_F(SaveFile, ADeathKeepsOnlyThePlayTime) {
  gs().time = 160;
  gs().gold = 999;
  death_save();
  lines[36] = "160";
  EXPECT_EQ(read_lines(file), lines);
  EXPECT_EQ(load_save_data().TIME, 160);
  EXPECT_EQ(gs().player(), new_game_defaults());
}

TEST_F(SaveFile, AFailedSaveBringsTheErrorScreenAndNoSuccess) {
  remove_file(file);
  create_folder(file);
  bool reported_success = false;
  game.engine().run_event([&] {
    save_file();
    reported_success = true;
  });
  game.engine().run_frame(Engine::Picture::skipped);
  EXPECT_FALSE(reported_success);
  EXPECT_EQ(current_room(), Room::error_room);
}

TEST(Settings, DamagedValuesReadAsTheirDefaults) {
  TestGame game;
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
