/*
 * Checks how texts are typed, completed early, cleared and timed. A text grows character by
 * character while menu_text_index tells whether it is still typing. The language sets its pace,
 * and whoseTurn decides whether the cancel key may finish it and whether it stays on screen at
 * all.
 */
#include "core/typewriter.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "support/test_game.h"

namespace {

/// The frames in which a character appears.
std::vector<int> typing_frames(TestGame& game, const std::string& text, bool slow = false) {
  gs().whoseTurn = WhoseTurn::dialog;
  destroy_all<menu_text>();
  menu_text& typed = set_menu_text(text, 0, 0);
  typed.slow = slow;
  std::vector<int> frames;
  // Twenty frames are enough for every text used here; the check after the loop fails if one was
  // not finished.
  for (int frame = 1; frame <= 20; ++frame) {
    const std::string before = typed.cur_menu_text_char;
    game.wait(1);
    if (typed.cur_menu_text_char != before) frames.push_back(frame);
  }
  EXPECT_EQ(typed.cur_menu_text_char, without_pauses(text));
  EXPECT_EQ(gs().menu_text_index, 0);
  return frames;
}

}  // namespace

TEST(Typewriter, PacesByLanguageAndPauses) {
  TestGame game;
  // A bar is not shown but delays the next character by six more frames: c would come at 4 and
  // comes at 10. The slow pace takes two frames a character, and Chinese is typed at that pace by
  // default.
  EXPECT_EQ(typing_frames(game, "ab|c"), (std::vector{2, 3, 10}));
  EXPECT_EQ(typing_frames(game, "ab|c", true), (std::vector{2, 4, 12}));
  gs().english = false;
  EXPECT_EQ(typing_frames(game, "小鬼|好"), (std::vector{2, 4, 12}));
}

TEST(Typewriter, CancelCompletesOnlyWhereItMay) {
  struct Case {
    WhoseTurn state;
    bool used_by_a_menu, completes;
  };
  TestGame game;
  for (Case c : {Case{WhoseTurn::dialog, false, true}, Case{WhoseTurn::me, false, true},
                 Case{WhoseTurn::dialog, true, false}, Case{WhoseTurn::dialog_nk, false, false},
                 Case{WhoseTurn::won, false, false}}) {
    gs().whoseTurn = c.state;
    gs().keepXPressing = c.used_by_a_menu;
    destroy_all<menu_text>();
    set_menu_text("A rather long line.", 0, 0);
    game.run("press shift");
    EXPECT_EQ(menu_text_done(), c.completes) << static_cast<int>(c.state);
  }
}

TEST(Typewriter, TheStateClearsTextsAndLabels) {
  struct Case {
    WhoseTurn state;
    bool text_stays, label_stays;
  };
  TestGame game;
  for (Case c : {Case{WhoseTurn::item, false, true}, Case{WhoseTurn::fight, false, false},
                 Case{WhoseTurn::won, true, false}, Case{WhoseTurn::dialog_nk, true, true}}) {
    // A Ref turns false once its object is destroyed, which is how the checks below see what the
    // state cleared.
    const Ref text = set_menu_text("text", 0, 0);
    const Ref label = set_menu_text_static("label", 0, 0);
    gs().whoseTurn = c.state;
    game.wait(1);
    EXPECT_EQ(std::pair(bool(text), bool(label)), std::pair(c.text_stays, c.label_stays));
    // Each text or label has its star, which must go when it goes.
    EXPECT_EQ(count<TextStar>(), count<menu_text>() + count<menu_text_static>());
  }
}

TEST(Typewriter, AutoAdvanceCountsCharactersNotBytes) {
  // Eighteen characters and two bars. In UTF-8 each of these characters takes three bytes, so
  // counting bytes would give 56 in place of 20 and a far longer time.
  const std::string text = "一二三四五六七八九|一二三四五六七八九|";
  EXPECT_EQ(auto_advance_time(text, 30), 78);
  EXPECT_EQ(chinese_auto_advance_time(text), 72);
}
