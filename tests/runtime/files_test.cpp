#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "art/core.h"
#include "core/fonts.h"
#include "support/bare_game.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWriteCutShortIsReportedAndLeavesTheOldFileWhole) {
  TestGame game(bare_game());
  const std::string file = working_file("notes");
  write_file(file, "old\r\nlines\nhere");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const auto overflow = [&] { write_file(file, std::string(1000, 'x')); };
  const bool reported =
      testing::Value(overflow, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(reported);
  EXPECT_THAT(*read_lines(file), testing::ElementsAre("old", "lines", "here"));
}

TEST(Files, SettingsKeepOtherKeysAndFallBackOnDamagedValues) {
  TestGame game(bare_game());
  const std::string file = working_file("settings.ini");
  write_file(file, "junk\n[FLOWER POT]\nA=nan\nB=1x\nNAME=小鬼\n");
  IniFile written(file);
  written.set("OTHER", "C", 2.5);
  written.save();

  const IniFile ini(file);
  EXPECT_EQ(ini.number("FLOWER POT", "A", 7), 7);
  EXPECT_EQ(ini.number("FLOWER POT", "B", 7), 7);
  EXPECT_EQ(ini.text("FLOWER POT", "NAME", ""), "小鬼");
  EXPECT_EQ(ini.number("OTHER", "C", 7), 2.5);
}

TEST(Files, AMissingOrDamagedAssetIsAFatalErrorThatNamesIt) {
  const PrivateFolder data;
  Engine engine(bare_game(), {data.path(), data.path(), data.path()}, {});
  EXPECT_THAT([&] { engine.start(); }, ThrowsMessage<FatalError>(HasSubstr(".png")));

  create_folder(data_file("sprites"));
  write_file(data_file("sprites/spr_soul.png"), "no picture");
  EXPECT_THAT([&] { engine.sprites.sheet(spr_soul); },
              ThrowsMessage<FatalError>(HasSubstr("spr_soul.png")));
  EXPECT_THAT([] { measure_text(en_font, "a"); },
              ThrowsMessage<FatalError>(HasSubstr(en_font.file)));
}

TEST(Files, AnAssetCutShortOrWrittenOverStopsTheStartAndIsNamed) {
  namespace fs = std::filesystem;
  const std::string built = executable_folder();
  const std::pair<std::string, std::size_t> cases[] = {
      {"sprites/spr_pea_normal.png", 0},
      {"sprites/spr_pea_normal.mask.png", 100},
      {"sound/snd_hit.ogg", 2000},
      {"music/mus_tale.ogg", 100000},
  };
  for (const auto& [damaged, kept] : cases) {
    const PrivateFolder data;
    Engine engine(bare_game(), {data.path(), data.path(), data.path()}, {});
    for (const char* folder : {"sprites", "sound", "music"}) {
      create_folder(data.path() + "/" + folder);
      for (const auto& entry : fs::directory_iterator(built + "/" + folder)) {
        fs::create_symlink(entry.path(),
                           data.path() + "/" + folder + "/" + entry.path().filename().string());
      }
    }
    const std::string file = data.path() + "/" + damaged;
    const std::string whole = read_file(file).value();
    fs::remove(file);
    write_file(file, kept ? whole.substr(0, kept) : std::string(whole.size(), 'x'));
    EXPECT_THAT([&] { engine.start(); }, ThrowsMessage<FatalError>(HasSubstr(damaged))) << damaged;
  }
}

TEST(Files, ATrackOrAFontThatWasCutShortIsDamaged) {
  const PrivateFolder data;
  Engine engine(bare_game(), {data.path(), data.path(), data.path()}, {});
  const auto copy_half = [](const std::string& file, const std::string& copy) {
    const std::string whole = read_file(executable_folder() + "/" + file).value();
    write_file(data_file(copy), whole.substr(0, whole.size() / 2));
  };
  copy_half("music/mus_tale.ogg", "half.ogg");
  copy_half(en_font.file, "half.otb");

  EXPECT_THROW(load_sound("half.ogg"), FatalError);
  EXPECT_THROW(measure_text({.file = "half.otb", .size = en_font.size}, "a"), FatalError);
}

}  // namespace
