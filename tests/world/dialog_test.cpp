/*
 * Checks how signs, the save point and scripted scenes take the turn, type a text and give the
 * turn back. The tests place the walker with stand() or enter() and then play key scripts. In
 * these, x completes the typing and z confirms, and a z that comes too early must do nothing.
 */
#include "core/save_file.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "runtime/files.h"
#include "runtime/surface.h"
#include "support/overworld_test.h"

class Dialog : public OverworldTest {};

TEST_F(Dialog, ASignAnswersOnlyWhenFacedWaitsForItsTypingAndCanBeReadAgain) {
  stand({200, 440}, Facing::up);
  game.run("press z\nexpect whoseTurn walking");
  stand({200, 440}, Facing::down);
  for (int reading = 0; reading < 2; ++reading) {
    game.run("press z\npress z\nexpect whoseTurn dialog");
    EXPECT_EQ(gs().menu_text_string, "It seems to be closed...");
    game.run("press x\npress z\nexpect whoseTurn walking\nwait 2\nexpect top -10");
  }
}

TEST_F(Dialog, BetweenTwoSignsOnlyOneAnswers) {
  enter(Room::unsodded_room_2, {548, 326}, Facing::right);
  // The trigger is removed so that it cannot add a text of its own to the one that is counted.
  destroy_all(*find_kind("obj_trigger_end_tip"));
  game.run("press z\nexpect menu_text.count 1\nuntil whoseTurn walking 60 z");
}

TEST_F(Dialog, TheBandKeepsClearOfTheWalkerAndTheFirstLineLandsInsideIt) {
  const struct { double walker_y, band_top; } cases[] = {{320, 320}, {324, 15}};
  for (const auto& [walker_y, band_top] : cases) {
    enter(Room::gate, {320, walker_y}, Facing::down);
    view().y = 80;
    place_sign({320, walker_y + 20}, "Here.");
    game.run("press z");
    // With view.y at 80, a walker at 320 stands 240 below the view's top and gets the band at 320;
    // at 324 the band goes to 15. The text starts 17 below the band's top: 80 + 320 + 17 = 417.
    EXPECT_EQ(the<menu_text>().position(), (Point{90, 80 + band_top + 17}));
    game.wait(2);
    EXPECT_EQ(gs().top, 80 + band_top);
  }
}

TEST_F(Dialog, OnlySaveHealsAndWritesAndItsLastKeyDoesNotStartOver) {
  const auto open_save_box = [&] {
    game.run("press z\nwait 3");
    EXPECT_TRUE(gs().menu_text_string.starts_with("You entered"));
    game.run("press x\npress z\nwait 3\nexpect whoseTurn dialog_nk");
  };
  stand({220, 372});
  gs().hp = 7;
  gs().gold = 3;
  game.wait(20);

  open_save_box();
  // Up moves to the other choice, which closes the box with hp still at 7 and no picture written.
  game.run("press x\npress up\npress z\nexpect whoseTurn walking\nexpect hp 7");
  EXPECT_FALSE(file_exists(save_picture_file()));

  open_save_box();
  // The three frames at the end would show the box open again if the closing z also counted as a
  // new one.
  game.run("press z\nexpect hp 20\npress z\nwait 3\nexpect whoseTurn walking");
  gs().gold = 0;
  load_file();
  EXPECT_EQ(gs().gold, 3);

  // The picture is the garden, with no box over its middle.
  ASSERT_TRUE(file_exists(save_picture_file()));
  struct Photo : Kind<Photo> {
    void on_draw_overlay() override {
      if (const auto picture = Surface::load(save_picture_file())) picture->draw(0, 0);
    }
  };
  // Taken while the garden is still on screen. Photo then draws the saved picture over another
  // room, where the same pixel must have this color.
  const auto live = game.picture().at(320, 240).color;
  game.run("room walking_test");
  create<Photo>();
  EXPECT_NE(live, colors::black);
  EXPECT_EQ(game.picture().at(320, 240).color, live);
}

TEST_F(Dialog, ASaveStandsWhenOnlyItsPictureCannotBeWritten) {
  create_folder(save_picture_file() + "/in_the_way");  // neither replaced nor removed
  stand({220, 372});
  game.run("press z\nwait 3\npress x\npress z\nwait 3\nexpect whoseTurn dialog_nk");
  gs().gold = 61;
  // Staying in the gate without an error shows that the failed picture did not stop the game; the
  // label and the gold then show that the save itself went through.
  game.run("press z\nwait 1\nexpect room gate");
  EXPECT_FALSE(last_error());
  bool told = false;
  for (const menu_text_static& label : each<menu_text_static>()) {
    told = told || label.menu_text_static_string == "File saved.";
  }
  EXPECT_TRUE(told);
  gs().gold = 0;
  load_file();
  EXPECT_EQ(gs().gold, 61);
}

TEST_F(Dialog, TheClosingNoticeIgnoresKeysUntilItsOwnTextIsTyped) {
  enter(Room::unsodded_room_2, {460, 400}, Facing::left);
  place_sign({430, 400}, "Another text.");
  // Confirming another text to its end must not use up the notice, so its trigger is still there.
  game.run("press z\nuntil whoseTurn walking 60 z\nexpect obj_trigger_end_tip.count 1");

  stand({520, 320});
  game.run("until whoseTurn dialog 2\npress z\npress z\npress z\nexpect whoseTurn dialog");
  game.run("press x\npress z\nexpect whoseTurn walking\nexpect obj_trigger_end_tip.count 0");
}

TEST_F(Dialog, TheMeetingPansOnTimeAndIsGoneOnceItsBattleIsOver) {
  enter(Room::flower_pot_meeting, {460, 355});
  // Counted from the start of the dialog, the view moves by 10 in the 15th frame and has reached
  // 10 by the 49th; the music starts in the 50th. Leaving for the battle takes 59 frames.
  game.run(R"(
    until whoseTurn dialog 3
    wait 14
    expect view.y 115
    wait 1
    expect view.y 105
    wait 34
    expect view.y 10
    expect mus_flower_pot_theme.playing 0
    wait 1
    expect mus_flower_pot_theme.playing 1
    until whoseTurn into_battle 900 z
    wait 58
    expect room flower_pot_meeting
    wait 1
    expect room flower_pot_battle
    until room flower_pot_meeting 3000 z
    until whoseTurn walking 300 z
    wait 30
    expect whoseTurn walking
  )");
}

TEST_F(Dialog, TheForemanTakesTenSecondsToSpeakWhateverIsPressed) {
  gs().plot = 3;
  enter(Room::unsodded_room_2, {160, 200});
  game.run("until obj_cnm.count 1 600 z");
  // The check after each press makes a text that comes too early fail at the very key that brought
  // it on.
  for (int i = 0; i < 149; ++i) game.run("press z\nexpect menu_text.count 0");
  game.run("wait 2\nexpect menu_text.count 1\nuntil obj_cnm.frame 2 600 z");
  game.run("wait 11\nexpect obj_cnm.frame 3\nexpect hp 20\nwait 1\nexpect die 1");
}
