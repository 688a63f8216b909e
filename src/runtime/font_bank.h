#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "runtime/canvas.h"
#include "runtime/text.h"

/// Renders each glyph once, and packs those that get drawn into shared sheets.
class FontBank {
 public:
  struct Letter {
    Glyph glyph;
    Sheet* sheet = nullptr;  // once it is packed
    Rect source = {};
  };
  /// A character as a font draws it, perhaps by way of a fallback.
  struct Match {
    Letter* letter = nullptr;  // null when no font has it
    int zoom = 1;

    int advance() const { return letter ? letter->glyph.advance * zoom : 0; }
  };

  explicit FontBank(std::string data_folder) : data_folder_(std::move(data_folder)) {}

  /// A missing or damaged font file is a fatal error.
  Match find(const Font& font, char32_t character);
  void pack(Letter& letter, Canvas& canvas);

 private:
  struct Face {
    std::unique_ptr<Typeface> typeface;
    std::unordered_map<char32_t, std::optional<Letter>> letters;
  };

  Face& face(const Font& font);

  std::string data_folder_;
  std::map<std::tuple<std::string_view, int, int, bool>, Face> faces_;
  std::deque<Sheet> sheets_;
  int pen_x_ = 0;
  int pen_y_ = 0;
  int row_height_ = 0;
};
