/*
 * Drives a headless game through its rooms, battles and menus while a Proofreader looks on. Each
 * tour makes a PrivateFolder for the game's files and a Sitting on top of it, which turns steps
 * into driver commands. Where several things are to be tried from one state, each runs inside
 * try_out, which takes the game back to the moment before it. Whether a text fits is not judged
 * here; that is left to the reader.
 */
#include "texts/tour.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/game.h"
#include "battle/battle.h"
#include "core/items.h"
#include "core/room_table.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/stats.h"
#include "core/typewriter.h"
#include "driver/driver.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

/// A run of the game that is held to one language and watched.
class Sitting {
 public:
  Sitting(Proofreader& reader, bool english, const PrivateFolder& files)
      : game_(tuskmere(), files.path()) {
    // The reader watches before the first command runs, so it misses nothing that a script shows.
    // Keeping english, as 1 or 0, holds the language even if a script sets it.
    reader.watch(game_.engine);
    run(fmt::format("set english {0:d}\nkeep english {0:d}", english));
  }

  void run(const std::string& script) {
    std::istringstream lines(script);
    driver_.run(lines);
  }

  /// Does something, and then takes it back.
  void try_out(const std::function<void()>& deed) {
    const Engine::Moment before = game_.engine.moment();
    deed();
    game_.engine.return_to(before);
  }

  void start_new_game() {
    gs().player() = new_game_defaults();
    save_file();
    create_walker({});
  }

  // Needs a walker to move, so start_new_game() has to come first.
  void enter(Room room) {
    walker().move_to(spawn_point(room));
    run(fmt::format("room {}\nwait 20", room_name(room)));
  }

  /// Hurries and confirms whatever is said, until the walker is free or the room is left.
  void hear_out() {
    const Room room = current_room();
    // A starter needs some frames to take the turn. Asked at once, the loop could still see
    // walking and return before a word is said.
    run("wait 5");
    for (int presses = 0; presses < 300; ++presses) {
      if (gs().whoseTurn == WhoseTurn::walking || current_room() != room) return;
      run("press x\npress z");
    }
  }

 private:
  HeadlessGame game_;
  std::ostringstream output_;
  Driver driver_{game_, output_};
};

std::set<fs::path> sorted_contents(const fs::path& folder) {
  // A directory_iterator has no set order; the set sorts the paths, so that the scripts of a
  // folder run in the order of their names.
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

std::string made_patient(const std::string& command) {
  // "until whoseTurn walking 60 z" becomes "until whoseTurn walking 180 z". What follows a '#' is
  // cut off first, so that a comment is not taken for the key.
  std::istringstream words(command.substr(0, command.find('#')));
  std::string verb, name, value, key;
  int limit = 0;
  words >> verb >> name >> value >> limit >> key;
  if (verb == "expect") return "";
  return verb == "until" ? fmt::format("until {} {} {} {}", name, value, 3 * limit, key) : command;
}

void replay(Sitting&& sitting, const fs::path& script) {
  const std::vector<std::string> commands = read_lines(script).value();
  try {
    for (const std::string& command : commands) sitting.run(made_patient(command));
  } catch (const std::runtime_error&) {
    // It has lost its way in this language. Whatever only it would have shown is missed later.
    EXPECT_EQ(last_error(), std::nullopt) << script;
  }
}

template <class Starter>
void set_off_each(Sitting& sitting) {
  std::vector<Ref<Starter>> starters;
  // Gathered first, because hearing one out can change which instances exist, and that must not
  // happen while each() is still walking over them.
  for (Starter& starter : each<Starter>()) starters.push_back(starter);
  for (const Ref<Starter>& starter : starters) {
    sitting.try_out([&] {
      walker().move_to(starter->position());
      starter->alarm[0] = 1;
      sitting.hear_out();
    });
  }
}

/// Shows what `write` puts into an empty menu box.
void show_in_menu_box(Sitting& sitting, const std::function<void()>& write) {
  sitting.try_out([&] {
    // Old texts go first, so that the box holds only what write() puts there. The frame at the end
    // draws it for the reader before all is taken back.
    destroy_all<menu_text, menu_text_static, say_text>();
    dialog_resume(0);
    set_box(menu_box);
    write();
    sitting.run("wait 1");
  });
}

void hear_row(Sitting& sitting) {
  const Row row = encounter().script()[static_cast<int>(gs().turn)];
  sitting.try_out([&] {
    gs().whoseTurn = WhoseTurn::none;
    for (const Entry& entry : row) {
      const auto* speech = std::get_if<Speech>(&entry);
      if (!speech) continue;
      destroy_all<say_text>();
      dialog_resume(0);
      director().visible = true;
      set_say_text(speech->text, 0);
      sitting.run("wait 2");
    }
  });
}

void try_every_act(Sitting& sitting, Ref<enemy_record> enemy) {
  for (int entry = 0; entry < std::ssize(enemy->act_action); ++entry) {
    show_in_menu_box(sitting, [&] { enemy->act_in(entry, 1); });
  }
  // FIGHT's list, and ACT's.
  for (const char* keys : {"press z", "press right\npress z\npress z"}) {
    show_in_menu_box(sitting, [&] {
      gs().whoseTurn = WhoseTurn::me;
      gs().option = 0;
      sitting.run(keys);
    });
  }
}

void read_through_battle(Sitting& sitting) {
  constexpr int most_turns = 20;
  for (int turn = 0; turn <= most_turns; ++turn) {
    if (turn > 0 && !encounter().script().contains(turn) && encounter().flavour_line().empty()) {
      continue;
    }
    sitting.try_out([&] {
      gs().turn = turn;
      hear_row(sitting);
      show_in_menu_box(sitting, [] { act_reply(encounter().flavour_line()); });
      if (enemies().empty()) return;
      // Turn 3 sets mercy, while turn 4 leaves it as it was; try_out undoes it either way.
      enemies().front()->mercy |= turn % 2 == 1;
      sitting.run("wait 1");
      try_every_act(sitting, enemies().front());
    });
  }
}

}  // namespace

void replay_the_playthroughs(Proofreader& reader, bool english) {
  for (const fs::path& entry : sorted_contents(SOURCE_FOLDER "/tests/play")) {
    const PrivateFolder files;
    // Scripts in one subfolder share a PrivateFolder, so a later one finds the files of an earlier
    // one. A script that stands alone gets a folder of its own.
    for (const fs::path& script :
         fs::is_directory(entry) ? sorted_contents(entry) : std::set{entry}) {
      if (script.extension() == ".drive") replay({reader, english, files}, script);
    }
  }
}

void visit_every_room(Proofreader& reader, bool english) {
  const std::pair<Setting, int> pasts[] = {{Setting::INTRO, 1}, {Setting::PLK, 1},
                                           {Setting::PDC, 1},   {Setting::PP2, 1},
                                           {Setting::OFT, 7},   {Setting::OFS, 1}};
  for (const auto& [setting, value] : pasts) {
    const PrivateFolder files;
    Sitting sitting(reader, english, files);
    sitting.start_new_game();
    for (int number = 0; number < room_count; ++number) {
      const auto room = static_cast<Room>(number);
      SCOPED_TRACE(room_name(room));
      // Written again for each room, whatever the visit before has made of it.
      write_setting(setting, value);
      sitting.try_out([&] {
        sitting.enter(room);
        set_off_each<obj_sign>(sitting);
        set_off_each<obj_trigger>(sitting);
        if (exists<Encounter>()) read_through_battle(sitting);
      });
    }
  }
}

void empty_the_pockets(Proofreader& reader, bool english) {
  const PrivateFolder files;
  Sitting sitting(reader, english, files);
  sitting.start_new_game();
  sitting.enter(Room::gate);
  const auto press = [&](const std::string& keys) {
    sitting.try_out([&] {
      std::istringstream names(keys);
      for (std::string key; names >> key;) sitting.run("press " + key + "\nwait 2");
    });
  };

  for (int item = 1; item < item_count; ++item) {
    gs().item_list.fill(item);
    gs().arm = is_weapon(item) ? item : items::twig;
    gs().armor = is_food(item) || is_weapon(item) || item == items::twig ? items::bandage : item;
    // Stays between 1 and phone_count - 1: with a phone_count of 4, the items 1, 2 and 3 would
    // give 2, 3 and 1.
    gs().phone_list.fill(1 + item % (phone_count - 1));
    gs().hp = 1;
    // After "c z z" the actions of the first item are open: z uses it, right and z describe it,
    // left and z drop it. Each list finds the bag full again, since press() takes back the one
    // before.
    for (const char* keys :
         {"c z z z", "c z z right z", "c z z left z", "c down z", "c down down z"}) {
      press(keys);
    }
  }
}

void take_the_detours(Proofreader& reader, bool english) {
  for (const fs::path& script : sorted_contents(SOURCE_FOLDER "/tests/texts/detours")) {
    SCOPED_TRACE(script);
    const PrivateFolder files;
    Sitting sitting(reader, english, files);
    // Nothing is caught here, unlike in replay(): a detour that loses its way fails the test.
    sitting.run(read_file(script).value());
  }
}
