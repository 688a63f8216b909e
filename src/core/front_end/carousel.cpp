/*
 * Shows the replay cards as a row that slides towards the selected one. A key changes the
 * whole-numbered selection at once, and step() lets the fractional row position catch up. Places
 * and sizes are both worked out from that position, while the caption follows the selection and so
 * changes before the row arrives.
 */
#include "core/front_end/carousel.h"

#include <array>

#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"
#include "core/front_end/title_texts.h"

namespace {

// Indexed by card number, as are the sprite's frames, so the order must be that of Card.
constexpr std::array<Bilingual, card_count> battle_text = {{
    {"[Neutral] Wall Nut Bowling", "[中立] 墙果保龄球"},
    {"[Neutral] Sunflower Fight", "[中立] 向日葵之战"},
    {"[Neutral] Fume Fight", "[中立] 烟菇之战"},
    {"[Neutral] Zompot Fight(remade)", "[中立] 僵盆之战（重制）"},
    {"[Pacifist] Marigold Fight(Phase 1)", "[和平] 万寿菊之战（第一阶段）"},
    {"[Genocide] Undying Cactus Fight", "[屠杀] 不灭仙人掌之战"},
    {"[Genocide] Peashooter Fight", "[屠杀] 豌豆枪手之战"},
    {"[Genocide] Ending", "[屠杀] 结局"},
}};

constexpr std::array coming_soon = {Card::fume, Card::zompot};

/// Red on a black band, so that it reads over any card.
void draw_coming_soon(Point place, double size, double angle, double alpha) {
  // Cards five or more places away have size 0 and get no band.
  if (size <= 0) return;
  const std::string text = tr("coming soon", "敬请期待");
  const Point half = polar((measure_text(box_font(), text).width() / 2 + 6) * size, angle);
  draw_line(place - half, place + half, 34 * size, colors::black, 0.85 * alpha);
  draw_text(box_font(), text, place.x, place.y,
            {.fill = colors::red,
             .alpha = alpha,
             .align = Align::center,
             .valign = VAlign::middle,
             .scale = size,
             .angle = angle});
}

}  // namespace

void Carousel::step() {
  // Each step covers a third of what is left: from 0 towards 1 the row stands at 0.33, then 0.56.
  // That alone would never arrive, so the last hundredth is skipped.
  battle_option += (battle_real_option - battle_option) / 3;
  if (at_most(std::abs(battle_real_option - battle_option), 0.01)) stop_sliding();

  if (key_pressed(Key::right)) {
    move(1);
  } else if (key_pressed(Key::left)) {
    move(-1);
  }
}

void Carousel::move(int cards) {
  mm_play(snd_select);
  // Ends a slide still under way, so the new one starts from a whole card.
  stop_sliding();
  // Adding card_count keeps the remainder from going negative: left from card 0 gives 7, and the
  // row then slides past all the cards between.
  battle_real_option = (battle_real_option + cards + card_count) % card_count;
}

double Carousel::size_of(int card) const {
  // A neighbour of the selected card is drawn at 0.8, the next at 0.6.
  return std::max(0.0, 1 - std::abs(card - battle_option) / 5);
}

void Carousel::draw(double alpha, int timer) const {
  draw_sprite(spr_replay_backdrop, 320, 240, {.alpha = alpha});
  for (int card = 0; card < card_count; ++card) {
    const Point place = place_of(card);
    const double size = size_of(card);
    draw_sprite(spr_battle_chooser, place.x, place.y,
                {.frame = double(card), .scale_x = size, .scale_y = size, .alpha = size * alpha});
  }

  const TextStyle caption{.fill = colors::interface_green, .alpha = alpha, .align = Align::center};
  draw_text(box_font(), tr(battle_text.at(battle_real_option)), 320, 400, caption);
  draw_text(box_font(), return_hint(), 320, 430, caption);

  // A second pass, so that no card is drawn over a mark.
  for (Card marked : coming_soon) {
    const int card = static_cast<int>(marked);
    draw_coming_soon(place_of(card), size_of(card), 10 * std::sin(timer / 6.0), alpha);
  }
}
