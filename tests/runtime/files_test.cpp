/*
 * Runs the file layer against real folders and checks what is left on the disk after size limits,
 * links, racing writers, killed processes and failed renames. Most tests start a bare game, write
 * with write_file into its working folder and compare names and contents there. A write may still
 * be on its way when write_file returns, so tests call wait_for_writes or names_in before they
 * look at the disk, and HeldWriter stops the finishing thread to make that gap last. The later
 * tests damage settings and assets: settings fall back on a default, while assets raise a
 * FatalError.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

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
  // The soft limit drops to 100 bytes and the hard limit keeps its value, because a process may
  // raise its soft limit again only up to the hard one. The 15 bytes of the old file fit; the 1000
  // of the new text do not.
  const rlimit tight{100, usual.rlim_max};
  // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with an
  // error that can be reported.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const auto overflow = [&] { write_file(file, std::string(1000, 'x')); };
  // The outcome is kept in a bool and judged once the usual limit is back: the limit holds for the
  // whole process, so a test report sent to a file could run into it too.
  const bool reported =
      testing::Value(overflow, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(reported);
  // Both "\r\n" and "\n" end a line, and the last line counts although nothing ends it.
  EXPECT_THAT(*read_lines(file), testing::ElementsAre("old", "lines", "here"));
}

/// What the folder holds at this moment, with writes still on their way.
std::vector<std::string> names_in_now(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives names in no fixed order, and ElementsAre compares them in order.
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> names_in(const std::string& folder) {
  // The wait comes before the listing, so that a draft about to be renamed is not taken for one
  // left behind.
  wait_for_writes();
  return names_in_now(folder);
}

TEST(Files, AWriteGoesThroughNoLinkAndLeavesNoDraft) {
  TestGame game(bare_game());
  const PrivateFolder elsewhere;
  const std::string target = elsewhere.path() + "/target";
  write_file(target, "kept");
  const std::string file = working_file("TUSKMERE.sav");
  // The name of the draft of earlier versions, and a link in place of the file itself.
  std::filesystem::create_symlink(target, file + ".new");
  std::filesystem::create_symlink(target, working_file("TUSKMERE.ini"));

  // The permissions expected below depend on the process's mask: with 022, a file made as 0666
  // ends as 0644, whatever mask the tests were started with.
  const mode_t usual = umask(022);
  write_file(file, "saved");
  write_file(working_file("TUSKMERE.ini"), "summary");
  umask(usual);
  // is_symlink and status ask the disk itself, so the writes have to be finished by then.
  wait_for_writes();

  EXPECT_EQ(read_file(target), "kept");
  EXPECT_TRUE(std::filesystem::is_symlink(file + ".new"));
  EXPECT_EQ(read_file(file), "saved");
  EXPECT_FALSE(std::filesystem::is_symlink(working_file("TUSKMERE.ini")));
  EXPECT_EQ(read_file(working_file("TUSKMERE.ini")), "summary");
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms(0644));  // as the umask has it
  EXPECT_THAT(names_in(working_folder()),
              testing::ElementsAre("TUSKMERE.ini", "TUSKMERE.sav", "TUSKMERE.sav.new"));
}

TEST(Files, TwoGamesWritingOneFileAtOnceBothSucceed) {
  TestGame game(bare_game());
  const std::string file = working_file("TUSKMERE.sav");
  const auto writes = [&](char letter) {
    // Lengths run from 100 to 399 bytes and each text repeats one letter, so a mixture of two
    // writes would show up as a second letter.
    for (int i = 0; i < 300; ++i) write_file(file, std::string(100 + i, letter));
  };
  std::exception_ptr failure;
  std::thread other([&] {
    // An exception that leaves a thread's function ends the whole program. It is stored here
    // instead, and read after the join, when the thread can no longer touch it.
    try {
      writes('b');
    } catch (...) {
      failure = std::current_exception();
    }
  });
  EXPECT_NO_THROW(writes('a'));
  other.join();
  EXPECT_FALSE(failure);
  const std::string last = read_file(file).value();
  // Either thread may finish last, so the first letter found decides what the rest must be.
  EXPECT_EQ(last, std::string(last.size(), last.front()));
  EXPECT_THAT(names_in(working_folder()), testing::ElementsAre("TUSKMERE.sav"));
}

TEST(Files, TheDraftsOfAKilledGameAreRemovedButNotThoseBeingWritten) {
  TestGame game(bare_game());
  const std::vector<std::string> ours{"TUSKMERE.sav", "TUSKMERE.ini"};
  // A game that is killed in the middle of its writes, again and again.
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      // i % 2 switches between the two names, and the loop has no end of its own: SIGKILL stops
      // the child. Writes of 65536 bytes give the kill more time to land inside one.
      for (int i = 0;; ++i) write_file(working_file(ours[i % 2]), std::string(1 << 16, 'x'));
    }
    // The pause grows from 2000 microseconds in round 0 to 11500 in round 19, so that the kills
    // fall at different points of the child's work.
    usleep(2000 + 500 * round);
    kill(writer, SIGKILL);
    // Once the child is reaped its files are closed, and the locks it took on them are gone.
    waitpid(writer, nullptr, 0);
  }
  // Another game that is writing a draft at this moment holds its lock.
  const std::string busy = working_file("TUSKMERE.ini.Ab12Cd.draft");
  // flock ties the lock to this opening of the file, so another open of the same file finds it
  // locked even within this process. It has to stay open until the removal is over.
  const int held = open(busy.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // Near misses that must survive: a draft of a name not in `ours`, a name without the ".draft"
  // ending, and one with a single character where the busy draft has six.
  const std::string others[] = {"notes.Ab12Cd.draft", "TUSKMERE.sav.new", "TUSKMERE.sav.A.draft"};
  for (const std::string& name : others) write_file(working_file(name), "not a draft of ours");
  const std::size_t left = names_in(working_folder()).size();

  remove_abandoned_drafts(working_folder(), ours);
  close(held);
  std::vector<std::string> expected(std::begin(others), std::end(others));
  expected.push_back("TUSKMERE.ini.Ab12Cd.draft");
  // A kill may come before a name was written for the first time, so a finished file is expected
  // only when it exists.
  for (const std::string& name : ours) {
    if (file_exists(working_file(name))) expected.push_back(name);
  }
  std::ranges::sort(expected);
  EXPECT_THAT(names_in(working_folder()), testing::ContainerEq(expected));
  // `left` was counted before the removal. If it does not exceed what remains, there was no
  // abandoned draft to remove and the test has shown nothing.
  EXPECT_GT(left, expected.size()) << "no kill came in the middle of a write";
}

/// Keeps the thread that finishes lasting writes waiting, in a signal's handler, until released.
class HeldWriter {
 public:
  // Sends SIGUSR1 to the writer thread, whose handler reports through `held_` and then blocks on
  // `release_`. The constructor returns after reading that report, so the thread is known to be
  // stopped by then.
  HeldWriter() {
    wait_for_writes();  // so that it is waiting for work
    EXPECT_EQ(pipe(held_), 0);
    EXPECT_EQ(pipe(release_), 0);
    struct sigaction action {};
    action.sa_handler = [](int) {
      char byte = 0;
      write(held_[1], &byte, 1);
      read(release_[0], &byte, 1);
    };
    sigaction(SIGUSR1, &action, &usual_);
    const pid_t thread = writer_thread();
    // tgkill picks out one thread. A signal sent to the process could be handled by another
    // thread, even the one running the test.
    if (thread == 0 || syscall(SYS_tgkill, getpid(), thread, SIGUSR1) != 0) {
      ADD_FAILURE() << "no thread that finishes writes";
      // No thread is held in this case, so release() must have nothing left to do.
      released_ = true;
      return;
    }
    char byte = 0;
    EXPECT_EQ(read(held_[0], &byte, 1), 1);
  }
  ~HeldWriter() {
    // This goes first, since the thread may still be blocked on a pipe that is closed below.
    release();
    sigaction(SIGUSR1, &usual_, nullptr);
    for (const int end : {held_[0], held_[1], release_[0], release_[1]}) close(end);
  }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;

  void release() {
    // A second call does nothing, so a test may release early and the destructor can still call
    // this.
    if (std::exchange(released_, true)) return;
    const char byte = 0;
    EXPECT_EQ(write(release_[1], &byte, 1), 1);
    wait_for_writes();
  }

 private:
  // Linux lists the threads of a process as folders named by their ids, with the thread's name and
  // a newline in `comm`. No thread has the id 0, so it can mean that none was found.
  static pid_t writer_thread() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      if (read_file(task.path() / "comm") == "writer\n") return std::stoi(task.path().filename());
    }
    return 0;
  }

  // A handler without captures can reach these because they are static. Two HeldWriters alive at
  // once would overwrite each other's pipes, so one has to go before the next is made.
  static inline int held_[2];
  static inline int release_[2];
  struct sigaction usual_ {};
  bool released_ = false;
};

/// What is on the disk, by no function of the game's.
std::string on_disk(const std::string& file) {
  // A stream that could not be opened yields no characters, so a missing file reads as an empty
  // string.
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Files, TheGameReadsWhatItWroteBeforeTheDiskHasItAndTheLastWriteWins) {
  TestGame game(bare_game());
  const std::string file = working_file("TUSKMERE.ini");
  const std::string copy = working_file("SAVE.png");
  write_file(file, "[GENEAL]\nENGLISH=1\n");
  {
    HeldWriter held;
    write_file(file, "[GENEAL]\nENGLISH=0\n");
    // With the thread held, the disk still has ENGLISH=1, while the game's own readers answer 0
    // from the write under way.
    EXPECT_EQ(on_disk(file), "[GENEAL]\nENGLISH=1\n");
    EXPECT_EQ(IniFile(file).number("GENEAL", "ENGLISH", -1), 0);
    // The source of this copy is not on the disk yet, so the copy has to take the pending text,
    // with ENGLISH=0.
    copy_file_over(file, copy);
    EXPECT_TRUE(file_exists(copy));
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_THAT(read_lines(copy), testing::Optional(testing::ElementsAre("[GENEAL]", "ENGLISH=0")));
    write_file(file, "newest");
    EXPECT_EQ(read_file(file), "newest");
  }
  // The end of the scope released the thread and waited for the writes, so the disk can be read
  // directly.
  EXPECT_EQ(on_disk(file), "newest");
  EXPECT_EQ(on_disk(copy), "[GENEAL]\nENGLISH=0\n");
  EXPECT_THAT(names_in(working_folder()), testing::ElementsAre("SAVE.png", "TUSKMERE.ini"));

  // A removal waits for the writes on their way.
  {
    HeldWriter held;
    write_file(copy, "again");
    // remove_file blocks this thread until the writer goes on, so the release has to come from
    // another one, 20 milliseconds later.
    std::thread releaser([&] {
      usleep(20000);
      held.release();
    });
    remove_file(copy);
    // The join has to come before `held` is destroyed, because the lambda uses it by reference.
    releaser.join();
    EXPECT_FALSE(file_exists(copy));
  }
  EXPECT_THAT(names_in(working_folder()), testing::ElementsAre("TUSKMERE.ini"));
}

TEST(Files, ARenameThatFailsLaterIsTheGamesErrorAndLeavesTheOldFileWhole) {
  TestGame game(bare_game());
  const std::string file = working_file("TUSKMERE.sav");
  write_file(file, "kept");
  {
    HeldWriter held;
    write_file(file, "lost");
    // The draft goes before it is renamed.
    for (const std::string& name : names_in_now(working_folder())) {
      // The names come from names_in_now, as names_in would wait for the held thread without end.
      // With its draft gone, the rename has nothing to move.
      if (name.ends_with(".draft")) unlink(working_file(name).c_str());
    }
  }
  EXPECT_EQ(game.engine().last_error, std::nullopt);
  // The rename failed on another thread after write_file had returned. The error reaches
  // last_error when the next frame runs, not before.
  game.engine().run_frame(Engine::Picture::skipped);
  EXPECT_EQ(game.engine().last_error, "Could not write " + file + ": No such file or directory");
  EXPECT_EQ(read_file(file), "kept");
  EXPECT_THAT(names_in(working_folder()), testing::ElementsAre("TUSKMERE.sav"));
}

TEST(Files, AForkedChildHasNoWriterOfItsOwnAndWritesAtOnce) {
  TestGame game(bare_game());
  const std::string file = working_file("TUSKMERE.sav");
  write_file(file, "the game's");
  const pid_t child = fork();
  if (child == 0) {
    write_file(file, "the child's");
    // The disk is read with no wait, which shows that the child's write was finished on return.
    // _exit skips the destructors and exit handlers copied from the parent, whose folder is still
    // in use.
    _exit(on_disk(file) == "the child's" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended with status " << status;
  EXPECT_EQ(read_file(file), "the child's");
}

TEST(Files, SettingsKeepOtherKeysAndFallBackOnDamagedValues) {
  TestGame game(bare_game());
  const std::string file = working_file("settings.ini");
  // The first line belongs to no section, "nan" is text that number parsers may accept, and "1x"
  // has a number in front. A and B must both give the default, 7.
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
  // The file exists but holds no PNG data, so this is a failure to decode and not a missing file.
  write_file(data_file("sprites/spr_soul.png"), "no picture");
  EXPECT_THAT([&] { engine.sprites.sheet(spr_soul); },
              ThrowsMessage<FatalError>(HasSubstr("spr_soul.png")));
  EXPECT_THAT([] { measure_text(en_font, "a"); },
              ThrowsMessage<FatalError>(HasSubstr(en_font.file)));
}

/// A data folder of links to the built files.
class LinkedData {
 public:
  LinkedData() {
    namespace fs = std::filesystem;
    const std::string built = executable_folder();
    for (const char* folder : {"font", "guide", "music", "sound", "sprites"}) {
      create_folder(folder_.path() + "/" + folder);
      for (const auto& entry : fs::directory_iterator(built + "/" + folder)) {
        fs::create_symlink(entry.path(), path(folder + ("/" + entry.path().filename().string())));
      }
    }
    fs::create_symlink(built + "/digests.txt", path("digests.txt"));
  }

  std::string path(const std::string& name) const { return folder_.path() + "/" + name; }

  /// Puts a copy in place of the link, changed by `damage`.
  template <class Damage>
  void replace(const std::string& name, Damage damage) {
    std::string content = read_file(path(name)).value();
    // With the link gone, the damaged copy becomes a plain file in this folder and the built file
    // stays as it was.
    remove_file(path(name));
    damage(content);
    write_file(path(name), content);
  }

  Folders folders() const { return {folder_.path(), folder_.path(), folder_.path()}; }

 private:
  PrivateFolder folder_;
};

TEST(Files, AnAssetDamagedAnywhereStopsTheStartAndIsNamed) {
  using Damage = void (*)(std::string&);
  // Keeps nine tenths: 1000 bytes become 900. The other two kinds of damage leave the size as it
  // was.
  const Damage cut = [](std::string& content) { content.resize(content.size() * 9 / 10); };
  const Damage overwritten = [](std::string& content) { content.assign(content.size(), 'x'); };
  // Flips a single bit in the middle byte, which neither the size nor the start of the file gives
  // away.
  const Damage middle = [](std::string& content) { content[content.size() / 2] ^= 0x10; };
  const std::pair<std::string, Damage> cases[] = {
      {"sprites/spr_pea_normal.png", overwritten},
      {"sprites/spr_pea_normal.mask.png", cut},
      {"sprites/spr_title_backdrop.png", middle},
      {"sound/snd_hit.ogg", cut},
      {"music/mus_tale.ogg", middle},
      {"music/menu_ge.ogg", middle},  // loaded by its path
      {en_font.file, middle},
  };
  {
    // An undamaged folder has to start, or the cases below could fail for a reason other than
    // their damage.
    LinkedData whole;
    Engine engine(bare_game(), whole.folders(), {});
    EXPECT_NO_THROW(engine.start());
  }
  for (const auto& [damaged, damage] : cases) {
    LinkedData data;
    Engine engine(bare_game(), data.folders(), {});
    // The damage is done before start(), which has to find it and name the file.
    data.replace(damaged, damage);
    EXPECT_THAT([&] { engine.start(); }, ThrowsMessage<FatalError>(HasSubstr(damaged))) << damaged;
  }
}

TEST(Files, ATrackOrAFontThatWasCutShortIsDamaged) {
  const PrivateFolder data;
  Engine engine(bare_game(), {data.path(), data.path(), data.path()}, {});
  // Puts the first half of a built file into the data folder under another name: of 1000 bytes,
  // 500 arrive.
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
