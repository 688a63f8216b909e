/*
 * Checks that the game's texts are shown somewhere, fit where they are drawn and have their
 * glyphs. The first test sends one Proofreader through the tours in both languages and then looks
 * up the literals of the sources in what it has read. The last one shows the Proofreader texts on
 * either side of its limits, so that its silence in the first means something.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "battle/battle.h"
#include "core/typewriter.h"
#include "support/test_battle.h"
#include "texts/source_texts.h"
#include "texts/tour.h"

namespace {

/// A text's pieces around the "{}" that are filled in when it is shown.
bool was_read(const Proofreader& reader, std::string_view text) {
  // "{} ate {}." is looked up as "", " ate " and ".", each on its own. Without a field, substr(0,
  // npos) takes the whole text.
  const std::size_t field = text.find("{}");
  return reader.has_read(without_pauses(text.substr(0, field))) &&
         (field == text.npos || was_read(reader, text.substr(field + 2)));
}

TEST(Texts, EveryOneIsShownAndFits) {
  Proofreader reader;
  for (bool english : {true, false}) {
    replay_the_playthroughs(reader, english);
    visit_every_room(reader, english);
    empty_the_pockets(reader, english);
    take_the_detours(reader, english);
  }
  for (const auto& [text, fault] : reader.faults()) ADD_FAILURE() << text << "\n" << fault;

  int texts = 0;
  int read = 0;
  for (const Literal& literal : source_literals()) {
    if (!literal.for_the_player) continue;
    ++texts;
    if (was_read(reader, literal.text)) {
      ++read;
    } else {
      ADD_FAILURE() << literal.where << " was never shown; add a detour to it:\n" << literal.text;
    }
  }
  std::cout << "Read " << read << " of the " << texts << " texts in the sources.\n";
  // Without this the test would pass if the scan found no texts at all.
  EXPECT_GT(texts, 0);
}

TEST(Texts, EveryLiteralHasItsGlyphsInEveryFont) {
  const TestGame game;
  for (const Literal& literal : source_literals()) {
    std::string text = literal.text;
    // A tab is asked for as a blank, so no font needs a glyph for it.
    std::ranges::replace(text, '\t', ' ');
    for (const Font* font : {&en_font, &menu_font, &en_font_say, &say_font, &error_font}) {
      EXPECT_TRUE(can_draw(*font, text)) << literal.where << " in " << font->file;
    }
  }
}

TEST(Texts, TheProofreaderFindsEachKindOfFault) {
  const auto in_box = [](const std::string& text) { act_reply(text); };
  const auto in_bubble = [](const std::string& text) { set_say_text(text, 0); };
  const auto on_screen = [](const std::string& text) { set_menu_text_static(text, 500, 20); };
  // The longest text that fits stands beside one that is a letter longer: 37 and 38 in the box,
  // 115 and 116 in the bubble.
  const struct {
    void (*show)(const std::string&);
    std::string text;
    const char* fault;
  } cases[] = {
      {in_box, std::string(37, 'm'), nullptr},
      {in_box, std::string(38, 'm'), "the box"},
      {in_box, "one\ntwo\nthree\nfour", "the box"},
      {in_box, "a \U0001F331", "glyph"},
      {in_bubble, std::string(5 * 23, 'm'), nullptr},
      {in_bubble, std::string(5 * 23 + 1, 'm'), "the bubble"},
      {on_screen, "eleven long", "the screen"},
  };
  for (const auto& [show, text, fault] : cases) {
    // Declared before the battle, the reader is destroyed after the engine that it watches.
    Proofreader reader;
    TestBattle battle;
    gs().english = true;
    destroy_all<menu_text>();
    gs().whoseTurn = WhoseTurn::dialog_nk;
    director().say_obj = enemies().front();
    director().visible = true;
    battle.wait(1);
    reader.watch(battle.engine());
    show(text);
    battle.wait(1);
    if (fault) {
      EXPECT_THAT(reader.faults(),
                  testing::ElementsAre(testing::Pair(text, testing::HasSubstr(fault))));
    } else {
      EXPECT_THAT(reader.faults(), testing::IsEmpty());
    }
  }
}

}  // namespace
