/*
 * Builds longer scripts on shorter ones: the roads to a new game and to a replay both begin with
 * the road to the title.
 */
#include "driver/openings.h"

std::string keys_to_title(Language language) {
  std::string script = language == Language::chinese ? "press right\n" : "";
  return script + "press down\n press z\n until room menu 900 z\n wait 60\n";
}

std::string keys_to_new_game(Language language) {
  return keys_to_title(language) + "press down\n press z\n until room gate 1000\n";
}

std::string keys_to_replay(Card card, Language language) {
  std::string script = keys_to_title(language);
  script += card == Card::zompot ? "room room25\n" : "press z\n wait 15\n";
  // The card's value is the number of steps to the right, so the card of value 2 takes two
  // presses.
  for (int i = 0; i < static_cast<int>(card); ++i) script += "press right\n";
  return script + "press z\n";
}
