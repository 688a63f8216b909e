/*
 * Judges the texts that the engine draws and notes those that leave their frame, lack a glyph or
 * run into the box. watch() hooks read() into the engine; read() tells from a text's place what it
 * belongs to, picks the frame around it and measures the text against that frame and the screen.
 * Texts are collected for has_read() to search, and faults are kept by text.
 */
#include "texts/proofreader.h"

#include <fmt/core.h>

#include <sstream>

#include "battle/director.h"
#include "battle/encounter.h"
#include "core/box.h"
#include "core/core.h"
#include "core/typewriter.h"
#include "encounters/zompot/effects.h"
#include "world/bag_menu.h"

namespace {

/// What a text must stay within.
struct Frame {
  std::string_view name;
  Rect area;
};

Rect moved(Rect area, Point by) {
  return rect_at(area.left + by.x, area.top + by.y, area.width(), area.height());
}

bool holds(Rect outer, Rect inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

template <class Text>
bool stands_at(Point place) {
  // A drawn text is matched to its object by place alone, and the two positions have to be exactly
  // equal.
  for (const Text& text : each<Text>()) {
    if (text.position() == place) return true;
  }
  return false;
}

/// A battle's camera may zoom or fly off, and leave its texts behind on purpose.
Frame screen() { return {"screen", exists<Encounter>() ? whole_screen : view().area()}; }

/// The inside of the box's line, while that can be seen and no shade lies over it.
std::optional<Rect> inside_of_box() {
  const box* frame = first<box>();
  if (!frame || !frame->visible || frame->alpha <= 0) return std::nullopt;
  const text_shade* shade = first<text_shade>();
  // The smaller depth lies in front: a shade at 10 covers a box at 20.
  if (shade && shade->depth < frame->depth) return std::nullopt;
  return Rect{gs().left + 2, gs().top + 2, gs().right - 2, gs().bottom - 2};
}

bool bag_page_open() {
  using enum WhoseTurn;
  const WhoseTurn state = gs().whoseTurn;
  return state == bag_item || state == bag_item_option || state == bag_state || state == bag_phone;
}

// The first match wins, so the order matters: bubble, open bag page, box, then the screen for
// whatever is left. A menu text that starts outside the box is therefore held to the screen.
Frame frame_around(Point place) {
  if (stands_at<say_text>(place)) return {"bubble", moved(bubble_text_area, place)};
  const Rect page = moved(bag_page_panel, view().corner());
  if (bag_page_open() && page.contains(place)) return {"page", page};
  const bool of_the_box = stands_at<menu_text>(place) || stands_at<menu_text_static>(place);
  const std::optional<Rect> inside = inside_of_box();
  if (of_the_box && inside && inside->contains(place)) return {"box", *inside};
  return screen();
}

/// Leaves out the empty lines that a text may open with.
Rect ink_of(const Font& font, const std::string& text, Point place, const TextStyle& style) {
  Rect area = moved(measure_text(font, text, style), place);
  // A text of nothing but line breaks finds no first word; the minimum turns that into its length,
  // and substr then gives an empty string.
  const std::size_t first_word = std::min(text.find_first_not_of("\r\n"), text.size());
  area.top = area.bottom - measure_text(font, text.substr(first_word), style).height();
  return area;
}

/// Whether a line of a text that stands outside the box runs into it.
bool runs_into_box(const Font& font, const std::string& text, Point place, const TextStyle& style) {
  const std::optional<Rect> inside = inside_of_box();
  if (!inside) return false;
  std::istringstream lines(text);
  // Going line by line keeps one long line from widening the area of the short ones.
  for (std::string line; std::getline(lines, line); place.y += font.line_height) {
    const Rect area = moved(measure_text(font, line, style), place);
    // The area ends at the baseline and not at the full line height, so the space below the
    // letters may reach over the box.
    if (inside->overlaps({area.left, area.top, area.right, area.top + font.baseline})) return true;
  }
  return false;
}

std::string describe(Rect area) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", area.left, area.top, area.right,
                     area.bottom);
}

}  // namespace

void Proofreader::watch(Engine& engine) {
  // The engine keeps a pointer to this object, which must outlive the drawing of texts.
  engine.on_text = std::bind_front(&Proofreader::read, this);
}

bool Proofreader::has_read(const std::string& words) const {
  return std::ranges::any_of(
      texts_, [&](const std::string& text) { return text.find(words) != text.npos; });
}

void Proofreader::read(const Font& font, std::string_view drawn, Point place,
                       const TextStyle& style) {
  const bool in_bubble = stands_at<say_text>(place);
  const bool typed = stands_at<menu_text>(place);
  // While a text is still being typed, the full string is judged in place of the part drawn so
  // far, so a fault shows from the start.
  const std::string text = without_pauses(in_bubble                    ? gs().say_text_string
                                          : typed && !menu_text_done() ? gs().menu_text_string
                                                                       : drawn);
  // A lone letter is a bullet or a star, and a scaled text part of a picture: they go where they
  // like.
  if (count_characters(text) < 2 || style.scale != 1) return;
  // A box that is still changing size has no settled edges to judge by. Bubbles do not depend on
  // it.
  if (!in_bubble && exists<box>() && the<box>().easing()) return;

  texts_.insert(window().caption);
  const Frame frame = frame_around(place);
  // The same text at the same place is judged once for given right and bottom edges; a move or a
  // resized box makes a new key.
  const std::string sighting =
      fmt::format("{} {} {} {} {}", text, place.x, place.y, frame.area.right, frame.area.bottom);
  if (!judged_.insert(sighting).second) return;
  texts_.insert(text);

  const auto complain = [&](const std::string& fault) {
    // try_emplace keeps the first fault of a text and drops later ones.
    faults_.try_emplace(text, fmt::format("in {}, {}", room_name(current_room()), fault));
  };
  const auto expect_within = [&](const char* what, Rect area, const Frame& around) {
    if (holds(around.area, area)) return;
    complain(fmt::format("{} takes {}, and the {} only {}", what, describe(area), around.name,
                         describe(around.area)));
  };
  if (!can_draw(font, text)) complain("its font lacks a glyph");
  const Rect ink = ink_of(font, text, place, style);
  if (&font == &data_font && !screen().area.overlaps(ink)) return;  // a HUD that is put away
  expect_within("it", ink, frame);
  // The frame may itself reach past the screen, so fitting the frame is not enough.
  expect_within("it", ink, screen());
  if (typed && frame.name == screen().name && runs_into_box(font, text, place, style)) {
    complain("it runs into the box");
  }
  if (in_bubble) expect_within("its bubble", director().bounds(), screen());
}
