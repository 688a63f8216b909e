#pragma once

#include "core/front_end/replays.h"
#include "runtime/geometry.h"

/// The title's row of replay cards.
class Carousel {
 public:
  Card selected() const { return static_cast<Card>(battle_real_option); }

  /// Slides the row a little, and then answers Left and Right.
  void step();
  void stop_sliding() { battle_option = battle_real_option; }

  /// `timer` sways the "coming soon" marks.
  void draw(double alpha, int timer) const;

 private:
  void move(int cards);
  Point place_of(int card) const { return {320 + 175 * (card - battle_option), 300}; }
  double size_of(int card) const;

  int battle_real_option = 0;
  double battle_option = 0;  // where the row stands, on its way to the selected card
};
