#pragma once

#include <string>

#include "core/fonts.h"
#include "core/game_state.h"

/// The text in the player's language.
inline std::string tr(std::string english, std::string chinese) {
  return gs().english ? english : chinese;
}

/// A text in both languages, for constant tables.
struct Bilingual {
  const char* english;
  const char* chinese;
};
inline std::string tr(Bilingual text) { return gs().english ? text.english : text.chinese; }

/// A place, a delay or anything else that differs with the language.
template <class T>
T by_language(T english, T chinese) {
  return gs().english ? english : chinese;
}

/// The font of box texts and labels.
inline const Font& box_font() { return gs().english ? en_font : menu_font; }
