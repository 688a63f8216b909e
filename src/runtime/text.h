#pragma once

#include <string_view>

#include "runtime/color.h"
#include "runtime/geometry.h"

/// A font file at one size, drawn without smoothing.
struct Font {
  const char* file;  // within the data folder
  int face = 0;
  int size = 16;  // pixels
  int zoom = 1;
  int baseline = 0;  // screen pixels from the top of a line
  int line_height = 0;
  const Font* fallback = nullptr;  // for the characters it lacks
  bool heavy = false;              // its upright strokes are a pixel wider than the file has them
};

enum class Align { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
  Fill fill = colors::white;  // a gradient spans the whole text
  double alpha = 1;
  Align align = Align::left;
  VAlign valign = VAlign::top;
  double line_height = 0;  // from one line's top to the next; 0 for the font's own
  double wrap = 0;         // the widest a line may grow; 0 for no limit
  double scale = 1;
  double angle = 0;
};

/// "\r\n" or "\n" breaks the line, and a tab is as wide as a blank. Wrapping breaks at blanks
/// and between Chinese characters.
void draw_text(const Font& font, std::string_view text, double x, double y,
               const TextStyle& style = {});

/// The rectangle that the text would take, unturned, when drawn at (0, 0).
Rect measure_text(const Font& font, std::string_view text, const TextStyle& style = {});

/// Whether the font or one of its fallbacks has a glyph for every character.
bool can_draw(const Font& font, std::string_view text);
