/*
 * Draws the player's name, LV and HP from gs() afresh at every draw, so no part has to be told of
 * a change. place_hud() creates the four parts, and show_hud() makes them visible again. The bars
 * come in pairs, in which the derived kind draws the trough first and then the fill over it
 * through draw_hp_left().
 */
#include "battle/hud.h"

#include "art/battle.h"
#include "battle/arena.h"
#include "core/core.h"
#include "core/effects/outline.h"

namespace {

double line_top() { return hud_ceiling() + 10; }

// hit() can take gs().hp below 0, and a negative scale would draw the bar backward.
double shown_hp() { return std::max(gs().hp, 0.0); }

// A maximum of 92 gives a scale of 4.6, which draw_hp_left() reduces by the share that is left:
// 2.3 at 46 HP.
double bar_scale() { return gs().hp_max / 20.0; }

void draw_hp_left(Sprite fill, Point left_end, double full_scale) {
  enum Frame { plain, hot, cold };
  const double status = gs().hot ? hot : gs().cold ? cold : plain;
  draw_sprite(fill, left_end.x, left_end.y,
              {.frame = status, .scale_x = full_scale * shown_hp() / gs().hp_max});
}

}  // namespace

void data::on_create() { depth = depths::hud; }

void data::on_step() {
  y = line_top();
  if (key_pressed(Key::c)) debug = !debug;
}

// After the collisions, so that not even a deadly hit is left standing.
void data::on_end_step() {
  if (debug) gs().hp = gs().hp_max;
}

void data::on_draw() {
  draw_text(data_font, gs().name + "  lv " + std::to_string(gs().lv), x, y,
            {.fill = colors::interface_green});
  if (!debug) return;
  const TextStyle rainbow{.fill = {colors::red, {255, 160, 64}, colors::yellow, {0, 255, 0}},
                          .scale = 2};
  draw_text(data_font, "DEBUG", 50, 50, rainbow);
  draw_text(data_font, "turn:" + number_text(gs().turn), 50, 80, rainbow);
}

void hp_text::on_create() {
  sprite = spr_hp_text;
  depth = depths::hud;
}

// Ten pixels below the name, the same gap as between the 400 and 410 of place_hud().
void hp_text::on_step() { y = line_top() + 10; }

void hp_data::on_create() { depth = depths::hud; }

void hp_data::on_draw() {
  std::string text = number_text(shown_hp()) + "/" + number_text(gs().hp_max);
  Color color = colors::interface_green;
  // expose_to() never leaves both flags set, so the order of these two tests does not matter.
  if (gs().cold) {
    text += tr(" cold", " 寒冷");
    color = colors::cold;
  } else if (gs().hot) {
    text += tr(" hot", " 灼热");
    color = colors::heat;
  }
  // A black edge keeps the dim green legible on a coloured backdrop.
  draw_around(position(), 2,
              [&](Point at) { draw_text(data_font, text, at.x, at.y, {.fill = colors::black}); });
  draw_text(data_font, text, x, y, {.fill = color});
}

void hp_max_image_objects::on_create() { depth = depths::blackout; }

void hp_max_image_objects::on_draw() {
  draw_sprite(spr_hp_max_image, x, y, {.scale_x = bar_scale()});
}

void hp_image_objects::on_draw() {
  hp_max_image_objects::on_draw();
  draw_hp_left(spr_hp_image, position(), bar_scale());
}

void hp_max_image2_objects::on_create() {
  sprite = spr_hp_max_image2;
  depth = depths::blackout;
}

void hp_image2_objects::on_draw() {
  draw_self();
  draw_hp_left(spr_hp_image2, position(), 1);
}

void place_hud() {
  create<data>(30, 400);
  create<hp_text>(255, 410);
  create<hp_image_objects>(275, 410);
  create<hp_data>(380, 400);
}

void show_hud() {
  for (Instance& part : each<Instance>()) {
    // The last of these tests also finds hp_image_objects, which derives from that kind. The
    // fixed-length bar is not among them and stays as it is.
    if (as<data>(part) || as<hp_text>(part) || as<hp_data>(part) ||
        as<hp_max_image_objects>(part)) {
      part.visible = true;
    }
  }
}
