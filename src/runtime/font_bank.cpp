/*
 * Looks a character up in a font and then in its fallbacks, rendering it on first request, and
 * lays letters out in rows on shared sheets. Looking up never packs: a letter has no sheet until
 * it is handed over for that.
 */
#include "runtime/font_bank.h"

#include <utility>

#include "runtime/session.h"

namespace {

void thicken(Image& glyph) {
  for (int y = 0; y < glyph.height; ++y) {
    // Right to left, so that each pixel takes its left neighbour's original value; the other way
    // would smear ink along the row.
    for (int x = glyph.width - 1; x > 0; --x) {
      if (glyph.at(x - 1, y).alpha > 0) glyph.at(x, y) = glyph.at(x - 1, y);
    }
  }
}

}  // namespace

FontBank::Face& FontBank::face(const Font& font) {
  Face& face = faces_[{font.file, font.face, font.size, font.heavy}];
  if (!face.typeface) {
    const std::string file = data_folder_ + "/" + font.file;
    face.typeface = open_typeface(file, font.face, font.size);
    if (!face.typeface) throw FatalError("A font is missing or damaged: " + file);
  }
  return face;
}

FontBank::Match FontBank::find(const Font& font, char32_t character) {
  Face& own = face(font);
  // An empty entry is kept for a character this face lacks, so a failed rendering is not tried
  // again.
  const auto [entry, is_new] = own.letters.try_emplace(character);
  if (is_new) {
    if (auto glyph = own.typeface->render(character)) {
      if (font.heavy) thicken(glyph->image);
      entry->second = Letter{std::move(*glyph)};
    }
  }
  if (entry->second) return {&*entry->second, font.zoom};
  return font.fallback ? find(*font.fallback, character) : Match{};
}

void FontBank::pack(Letter& letter, Canvas& canvas) {
  constexpr int side = 512;
  const Image& image = letter.glyph.image;
  // With the pen at 500, a glyph 20 wide would end at 520, so it opens a new row.
  if (pen_x_ + image.width > side) {
    pen_x_ = 0;
    pen_y_ += std::exchange(row_height_, 0);
  }
  if (sheets_.empty() || pen_y_ + image.height > side) {
    sheets_.emplace_back(Image(side, side));
    pen_x_ = pen_y_ = row_height_ = 0;
  }
  // A deque grows at its end without moving its elements, so this pointer stays good as sheets are
  // added.
  letter.sheet = &sheets_.back();
  letter.source = rect_at(pen_x_, pen_y_, image.width, image.height);
  canvas.update(*letter.sheet, pen_x_, pen_y_, image);
  pen_x_ += image.width + 1;
  row_height_ = std::max(row_height_, image.height + 1);
}
