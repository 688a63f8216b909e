/*
 * Follows the broken world from the card that leads to it: the slide that breaks, the fake title,
 * the false save point, the monologue and the way into the battle. The tests reach each scene
 * through pick_zompot_card() and walk_to_the_save_point(), and pin its events to frames. Progress
 * lives in the settings and the save file, so the tests set these beforehand or read them
 * afterwards.
 */
#include <gmock/gmock.h>

#include "audio/sounds.h"
#include "core/core.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "runtime/files.h"
#include "support/test_game.h"

namespace {

class BrokenWorld : public testing::Test {
 protected:
  BrokenWorld() { game.wait(2); }

  /// Ends in the first frame of whichever room the card leads to.
  void pick_zompot_card() {
    // Jumps to room25 first, so it works from whatever room the last pass of a loop ended in.
    game.run("room room25\nwait 2\npress right\npress right\npress right\npress z");
  }

  /// Past the pot's title, which meets him on his way in.
  void walk_to_the_save_point() {
    game.run("until room flower_pot_room 400\npress z\nhold up\nwait 170\nrelease up\nwait 1");
  }

  TestGame game;
};

TEST_F(BrokenWorld, TheSlideBreaksByItselfAndSavesInTheBrokenWorld) {
  for (const auto& [english, frames] : {std::pair{true, 210}, std::pair{false, 120}}) {
    gs().english = english;
    pick_zompot_card();
    // Stops one frame short, which pins the break to a single frame: the 210th in English, the
    // 120th in Chinese.
    game.wait(frames - 1);
    game.run("expect obj_tale_broken_surf.count 0\nwait 1\nexpect obj_tale_broken_surf.count 1");
    const double stuck_at = sound_position(mus_tale);

    game.wait(1);
    EXPECT_EQ(window().caption, tr("     ME,", "     我，"));
    game.wait(99);
    EXPECT_EQ(window().caption, tr("IT'S", "是"));
    // A hundred frames after the break, the music must still be where it stuck.
    EXPECT_NEAR(sound_position(mus_tale), stuck_at, 0.1);

    game.run("wait 1\nexpect room flower_pot_room\nexpect mus_tale.playing 0");
    EXPECT_EQ(window().caption, "TUSKMERE");
    EXPECT_EQ(load_save_data().ROOM, Room::flower_pot_room);
  }
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  // "a\r\nb" gives a and b. What follows the last break is added after the loop, so an empty text
  // still gives one empty line.
  for (std::size_t end; (end = text.find("\r\n")) != text.npos; text.remove_prefix(end + 2)) {
    lines.emplace_back(text.substr(0, end));
  }
  lines.emplace_back(text);
  return lines;
}

/// The words without their last mark, which the retelling may change.
std::string_view words_of(std::string_view line) {
  // Takes off one mark at most. The Chinese marks are three bytes long in UTF-8, so the mark's own
  // size is cut and not a single char.
  for (std::string_view mark : {".", ",", "。", "，", "："}) {
    if (line.ends_with(mark)) return line.substr(0, line.size() - mark.size());
  }
  return line;
}

TEST_F(BrokenWorld, TheSlideRetellsTheIntrosFirstSlideAndBreaksOffBeforeTheNames) {
  for (bool english : {true, false}) {
    SCOPED_TRACE(english);
    gs().english = english;
    game.run("room tale\nwait 2");
    std::string first_slide = without_pauses(gs().menu_text_string);
    // The retelling may break its lines elsewhere, so the intro's breaks are taken out. English
    // needs a blank in their place to keep its words apart, Chinese does not.
    for (std::size_t at; (at = first_slide.find("\r\n")) != first_slide.npos;) {
      first_slide.replace(at, 2, english ? " " : "");
    }
    pick_zompot_card();
    game.wait(2);
    const std::string told = gs().menu_text_string;
    const std::vector<std::string> lines = lines_of(without_pauses(told));

    ASSERT_EQ(lines.size(), 5);
    for (int line = 0; line < 3; ++line) {  // the date, the outbreak and the two scientists
      EXPECT_THAT(first_slide, testing::HasSubstr(std::string(words_of(lines[line]))));
    }
    // Nine bars before a break and nowhere ten make the long pause exactly nine. As the pauses are
    // cut from lines but not from told, the pause must begin where the fourth line ends in told.
    EXPECT_THAT(told, testing::HasSubstr("|||||||||\r\n"));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("||||||||||")));
    EXPECT_EQ(told.find("|||||||||"), told.find(lines[3]) + lines[3].size());
    EXPECT_TRUE(told.ends_with(lines[4] + "|||")) << told;
    EXPECT_LT(count_characters(lines[4]), count_characters(lines[2]));
  }
}

TEST_F(BrokenWorld, ConfirmSkipsToTheSlidesLastLineOnceAndCancelDoesNothing) {
  pick_zompot_card();
  game.run("wait 10\npress x");
  EXPECT_FALSE(menu_text_done());

  // The first z brings the text as far as "Their names were" and sets off the break; the second
  // must not add another. The whole text is asked for only 60 frames later.
  game.run("press z\nexpect obj_tale_broken_surf.count 1");
  EXPECT_TRUE(without_pauses(the<menu_text>().cur_menu_text_char).ends_with("Their names were"));
  game.run("press z\nwait 60\nexpect obj_tale_broken_surf.count 1");
  EXPECT_EQ(without_pauses(the<menu_text>().cur_menu_text_char),
            without_pauses(gs().menu_text_string));
}

TEST_F(BrokenWorld, TheFalseSavePointDestroysNoFileAndThrowsImpBack) {
  pick_zompot_card();
  walk_to_the_save_point();
  const auto files = [] {
    return std::pair{read_file(working_file("TUSKMERE.sav")),
                     read_file(working_file("TUSKMERE.ini"))};
  };
  const auto before = files();
  // Two missing files would also compare equal at the end, so both must exist now.
  ASSERT_TRUE(before.first && before.second);

  // The seeds jump from 170 to 190 in one frame. The view is off by 10 for a while and back at 0
  // at the end, when the walker has landed 200 lower, at 372.
  game.run(R"(
    expect Walker.y 172
    press z
    wait 111
    expect obj_seed_omg.count 72
    expect obj_seed_omg.x 170
    wait 1
    expect obj_seed_omg.x 190
    wait 8
    expect view.x 10
    until obj_flower_pot_before_omg.count 1 100 z
    wait 10
    expect obj_flower_pot_save_point.count 0
    expect view.x 0
    expect Walker.y 372
  )");
  EXPECT_EQ(files(), before);
}

TEST_F(BrokenWorld, TheMonologueLeadsIntoTheBattleAndKeepsALaterCheckpoint) {
  for (const auto& [before, after] : {std::pair{0, 1}, std::pair{4, 4}}) {
    write_setting(Setting::OFT, 0);
    pick_zompot_card();
    // Set only after the card is picked: with a later value, such as 6, the card leads to the
    // taunt and not to the slide. The first pass then raises 0 to 1, and the second leaves the 4
    // alone.
    write_setting(Setting::OFT, before);
    walk_to_the_save_point();
    game.run(R"(
      until obj_all_soul.count 6 4000 z
      expect Walker.y 352
      expect obj_before_omg_surf.count 0
      until room omg_flower_pot_battle 103
      expect Walker.visible 0
    )");
    EXPECT_EQ(read_setting(Setting::OFT), after);
  }
}

TEST_F(BrokenWorld, TheTauntAnswersTheLastTryAndLeavesNoHiss) {
  const auto taunt = [this] {
    pick_zompot_card();
    // Read in the first frame of the taunt, as its room gives way to the battle a hundred frames
    // later.
    const std::string line = gs().menu_text_string;
    game.run(R"(
      wait 99
      expect room omg_flower_pot_tip
      wait 1
      expect room omg_flower_pot_battle
      expect snd_noise.playing 0
    )");
    return line;
  };
  write_setting(Setting::OFT, 6);
  EXPECT_TRUE(taunt().ends_with("waiting."));
  write_setting(Setting::OFT, 7);
  write_setting(Setting::OFS, 1);
  EXPECT_TRUE(taunt().ends_with("promise."));
  EXPECT_TRUE(taunt().starts_with("Six helpers"));
}

TEST_F(BrokenWorld, TheFakeTitleMeetsHimFromTheSlideAndBothWaysOutEnterTheBrokenWorldAnew) {
  write_file(working_file("english_mode"), "");
  for (const bool switched : {false, true}) {
    pick_zompot_card();
    game.run("until room flower_pot_room 400\nexpect obj_flower_pot_save.count 1");
    // With the save gone, the one that is loaded below must have been written after the choice, on
    // either side of the title.
    delete_save();
    game.run(switched ? "press left" : "wait 1");

    std::vector<double> chosen;
    for (const menu_text_static& label : each<menu_text_static>()) {
      if (label.color == colors::yellow) chosen.push_back(label.x);
    }
    // Comparing the whole list also rules out that both choices are yellow at once.
    EXPECT_EQ(chosen, std::vector{switched ? 360.0 : 175.0});

    game.run("hold up\nwait 5\nrelease up\nexpect Walker.y 800\npress z");
    game.run(
        "expect room flower_pot_room\nexpect obj_flower_pot_save.count 0\nexpect Walker.y 800");
    EXPECT_EQ(gs().whoseTurn, WhoseTurn::walking);
    EXPECT_EQ(load_save_data().ROOM, Room::flower_pot_room);
  }

  // Another way in, such as Continue from the title, finds no title in the broken world; nor does
  // one after the slide's room was left for somewhere else.
  game.run("room menu\nwait 55\npress down\npress z\nexpect room flower_pot_room\nwait 1");
  EXPECT_FALSE(exists<menu_text_static>());
  game.run("room flower_pot_tale\nwait 1\nroom gate\nwait 1\nroom flower_pot_room");
  game.run("expect obj_flower_pot_save.count 0");
}

}  // namespace
