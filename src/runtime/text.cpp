/*
 * Breaks text into lines and draws it letter by letter. Drawing and measuring both build a Layout,
 * so they agree on every break and width. A Layout works in unscaled pixels around the point (0,
 * 0); in draw_text a Placement then moves, scales and turns each letter. Glyphs come from the
 * engine's font bank, and a letter is packed onto a sheet when it is first drawn.
 */
#include "runtime/text.h"

#include <vector>

#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace {

// The text is a view into the string of its Layout, and the width leaves out trailing blanks.
struct Line {
  std::u32string_view text;
  double width = 0;
};

bool is_blank(char32_t character) { return character == U' ' || character == U'\t'; }

FontBank::Match match(const Font& font, char32_t character) {
  return engine().fonts.find(font, is_blank(character) ? U' ' : character);
}

double width_of(const Font& font, std::u32string_view text) {
  double width = 0;
  for (const char32_t character : text) width += match(font, character).advance();
  return width;
}

// Looks at the character before, so `index` must be at least 1. In "你好，" a line may start at 好 but
// not at the comma. A Latin letter right after a Chinese character may not start one either.
bool may_start_line(std::u32string_view text, std::size_t index) {
  constexpr std::u32string_view closing_marks = U"，。！？、；：）》」』";
  constexpr char32_t first_chinese = 0x2e80;
  return is_blank(text[index - 1]) ||
         (text[index] >= first_chinese && closing_marks.find(text[index]) == closing_marks.npos);
}

/// How many characters of a paragraph go on its first line.
std::size_t fitting(const Font& font, std::u32string_view text, double wrap) {
  double width = 0;
  std::size_t last_break = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Noted before the width is tested, so a break right before the character that overflows still
    // counts.
    if (i > 0 && may_start_line(text, i)) last_break = i;
    width += match(font, text[i]).advance();
    // A blank may hang over the limit, as it is trimmed later. With letters and blanks 10 wide and
    // a wrap of 50, "abc defg" overflows at the e and breaks at 4, before the d. A word with no
    // break is cut where it overflows. The first character is always taken, so add_paragraph keeps
    // advancing.
    if (i > 0 && width > wrap && !is_blank(text[i])) return last_break ? last_break : i;
  }
  return text.size();
}

/// A text broken into lines, measured before the style's scale.
class Layout {
 public:
  Layout(const Font& font, std::string_view utf8, const TextStyle& style)
      : text_(decode_utf8(utf8)),
        style_(style),
        line_height_(style.line_height > 0 ? style.line_height : font.line_height) {
    std::erase(text_, U'\r');
    // Running up to and including the size gives an empty text one line, and "a\n" two. The
    // maximum below needs at least one line.
    for (std::size_t start = 0; start <= text_.size();) {
      const std::size_t end = std::min(text_.find(U'\n', start), text_.size());
      add_paragraph(font, std::u32string_view(text_).substr(start, end - start));
      start = end + 1;
    }
    const double width = std::ranges::max(lines_, {}, &Line::width).width;
    // The last line counts at the font's own height: 3 lines spaced 20 apart in a font of 16 make
    // 2 * 20 + 16 = 56.
    const double height = (lines_.size() - 1) * line_height_ + font.line_height;
    area_ = rect_at(left_of(width), -std::floor(height * static_cast<int>(style.valign) / 2), width,
                    height);
  }
  // The lines of a copy would still view the text of the original.
  Layout(const Layout&) = delete;

  const Rect& area() const { return area_; }
  const std::vector<Line>& lines() const { return lines_; }
  Point start_of(std::size_t line) const {
    return {left_of(lines_[line].width), area_.top + line * line_height_};
  }

  /// The piece of the style's gradient that lies under `shape`.
  Fill fill_under(Rect shape) const {
    const auto at = [&](double x, double y) {
      // The corners run clockwise from the top left, so 3 is the bottom left and 2 the bottom
      // right.
      const Color* corners = style_.fill.corners;
      const double across = (x - area_.left) / area_.width();
      return mix(mix(corners[0], corners[1], across), mix(corners[3], corners[2], across),
                 (y - area_.top) / area_.height());
    };
    return {at(shape.left, shape.top), at(shape.right, shape.top), at(shape.right, shape.bottom),
            at(shape.left, shape.bottom)};
  }

 private:
  double left_of(double width) const {
    // Relies on left, center and right being 0, 1 and 2 halves of the width. Centered, a width of
    // 25 starts at -12, a whole pixel.
    return -std::floor(width * static_cast<int>(style_.align) / 2);
  }

  void add_paragraph(const Font& font, std::u32string_view rest) {
    do {
      const std::size_t taken = style_.wrap > 0 ? fitting(font, rest, style_.wrap) : rest.size();
      std::u32string_view line = rest.substr(0, taken);
      rest.remove_prefix(taken);
      while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
      lines_.push_back({line, width_of(font, line)});
    } while (!rest.empty());
  }

  std::u32string text_;
  TextStyle style_;
  double line_height_;
  std::vector<Line> lines_;
  Rect area_;
};

}  // namespace

void draw_text(const Font& font, std::string_view text, double x, double y,
               const TextStyle& style) {
  if (style.alpha <= 0) return;
  // Told of the text even when the canvas is not open, but not of text that is fully transparent.
  if (engine().on_text) engine().on_text(font, text, {x, y}, style);
  Canvas& canvas = engine().canvas;
  if (!canvas.open()) return;
  const Layout layout(font, text, style);
  const Placement placement({std::round(x), std::round(y)}, style.scale, style.scale, style.angle);

  for (std::size_t line = 0; line < layout.lines().size(); ++line) {
    Point pen = layout.start_of(line);
    for (const char32_t character : layout.lines()[line].text) {
      const FontBank::Match found = match(font, character);
      // A character without a picture draws nothing, yet the pen still moves on by its advance.
      if (found.letter && found.letter->glyph.image.width > 0 && !is_blank(character)) {
        FontBank::Letter& letter = *found.letter;
        if (!letter.sheet) engine().fonts.pack(letter, canvas);
        const Rect shape =
            rect_at(pen.x, pen.y + font.baseline - letter.glyph.ascent * found.zoom,
                    letter.source.width() * found.zoom, letter.source.height() * found.zoom);
        canvas.blit(*letter.sheet, letter.source, shape, placement, layout.fill_under(shape),
                    style.alpha);
      }
      pen.x += found.advance();
    }
  }
}

Rect measure_text(const Font& font, std::string_view text, const TextStyle& style) {
  const Rect area = Layout(font, text, style).area();
  return {area.left * style.scale, area.top * style.scale, area.right * style.scale,
          area.bottom * style.scale};
}

bool can_draw(const Font& font, std::string_view text) {
  return std::ranges::all_of(decode_utf8(text), [&](char32_t character) {
    return character == U'\r' || character == U'\n' || match(font, character).letter;
  });
}
