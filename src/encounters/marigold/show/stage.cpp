/*
 * Runs the backdrop and the two screen-wide transitions of the show. Opening the stage discards
 * the box's walls and reorders the depths; coloured bands then sweep over it and remove themselves
 * beyond the edges. One transition leaves the view upside down, and the closing blackout sets it
 * upright again before it hands control back to the script.
 */
#include "encounters/marigold/show/stage.h"

#include "art/marigold.h"
#include "audio/marigold.h"
#include "battle/battle.h"
#include "battle/buttons.h"
#include "encounters/marigold/marigold.h"
#include "encounters/marigold/script.h"

void marigold_stage::on_create() {
  sprite = spr_marigold_stage;
  depth = depths::backdrop;
}

void marigold_stage::open_up() {
  destroy_all<boxself>();
  depth = stage_depths::theatre;
  for (CommandButton& button : each<CommandButton>()) button.depth = stage_depths::buttons;
}

// A box as large as the screen is plain black, and the finale has no time to paint that.
void marigold_stage::on_end_step() {
  const bool box_fills_screen = gs().left < 0 && gs().right > screen_width;
  // Both flags are worked out afresh each frame, so stage and box background return together as
  // soon as either side of the box is back on screen.
  visible = the<box_background>().visible = !box_fills_screen;
}

void obj_marigold_bg::on_create() {
  sprite = spr_marigold_bg;
  depth = stage_depths::wash;
  alpha = 0;
}

void obj_marigold_bg::on_step() {
  // Before the show the stage is the whole backdrop, and the light plays on it.
  depth = gs().colorful ? stage_depths::wash : depths::backdrop - 0.01;
  tint = gs().bg_color;
  set_hspeed(7 * scale_x);
  alpha = approach(alpha, 1, 0.05);
  if (x < 0 || x > screen_width) destroy();
}

void place_backdrop_bands() {
  create<obj_marigold_bg>(1, 240);
  create<obj_marigold_bg>(screen_width - 1, 240).scale_x = -1;
}

void obj_dt3_view::on_create() { depth = depths::blackout - 1; }

void obj_dt3_view::draw_capture(const Surface& screen) {
  // Shrinking takes off 0, 0.005, 0.01 and so on, so the 21st frame ends at about -0.05 and shows
  // plain black. The next frame turns the view and grows from 0 by 0.105, then by a little less
  // each time, passing 1 on its 14th frame.
  if (at_most(scale, 0)) {
    less = false;
    scale = 0;
    view().angle = 180;
  }
  scale += less ? -scale_add : scale_add;
  scale_add += less ? 0.005 : -0.005;

  fill_rect(whole_screen, colors::black);
  if (!at_most(scale, 0)) draw_tiles(screen);
  if (!less && at_least(scale, 1)) destroy();
}

void obj_dt3_view::draw_tiles(const Surface& screen) const {
  const double turned = view().angle;
  // Each copy turns about its own middle, so that the wall stays centred.
  const Point to_corner =
      polar(distance(screen_center, {}) * scale, heading_between(screen_center, {}) + turned);
  // Copies needed on each side of the middle one: at a scale of 0.3 this is 3, a wall of 7 by 7.
  // The caller keeps a scale of 0 out, which would divide by zero.
  const int reach = static_cast<int>(std::ceil(1 / scale)) - 1;
  for (int column = -reach; column <= reach; ++column) {
    for (int row = -reach; row <= reach; ++row) {
      const Point at =
          screen_center + to_corner + Point(screen_width * column, screen_height * row) * scale;
      screen.draw(at.x, at.y, {.scale_x = scale, .scale_y = scale, .angle = turned});
    }
  }
}

void black7::on_create() {
  start({.fade = 0.01});
  alarm[0] = 120;
}

void black7::on_alarm(int) {
  set_box(square_box, 1);
  view().angle = 0;
  mm_play(snd_new);
  marigold().reappear();
  the<obj_marigold_battle_leaves>().shake = false;
  dialog_resume_at(curtain_call, 1);
  destroy();
}
