/*
 * Moves and draws the battle's box. The edges live in the game state, not in the box object, so
 * the frame, fill and masks read them afresh whenever they draw. set_box either places them at
 * once or has each box ease them there through its alarm, one step per ring.
 */
#include "core/box.h"

#include "core/core.h"

namespace {

constexpr double half_line = 2;

void place_edges(BoxEdges edges) {
  game_state& game = gs();
  game.left = edges.left;
  game.right = edges.right;
  game.top = edges.top;
  game.bottom = edges.bottom;
}

/// A puzzle's box stands in front of the scenery.
bool in_puzzle() { return gs().whoseTurn == WhoseTurn::puzzle; }

}  // namespace

BoxEdges box_edges() { return {gs().left, gs().right, gs().top, gs().bottom}; }

void set_box(BoxEdges target) {
  place_edges(target);
  // A pending ease alarm would otherwise drag the edges off toward its old target.
  for (box& frame : each<box>()) frame.stop_easing();
}

void set_box(BoxEdges target, int frames) {
  for (box& frame : each<box>()) frame.ease_to(target, frames);
}

void set_box(double left, double right, double top, double bottom) {
  set_box({left, right, top, bottom});
}

void set_box(double left, double right, double top, double bottom, int frames) {
  set_box({left, right, top, bottom}, frames);
}

void box::on_create() {
  // A new box resets the shared edges, so create it before calling set_box, not after.
  place_edges(hidden_box);
  create<box_background>(position());
}

void box::ease_to(BoxEdges target, int frames) {
  const BoxEdges now = box_edges();
  target_ = target;
  // Holds the whole distance at first, because ease_one_step halves it before use. For left going
  // from 24 to 254 it is 230, and the steps are 115, 57.5, 28.75 and so on.
  step_ = {target.left - now.left, target.right - now.right, target.top - now.top,
           target.bottom - now.bottom};
  box_cnt = frames;
  alarm[ease] = 1;
}

void box::ease_one_step() {
  // Halving never quite arrives: after 10 steps of a 230 pixel move about 0.22 is left. The
  // landing closes that gap, and also drops any slide a pattern added meanwhile. No alarm is set
  // here, which ends the easing. With 0 frames the first ring lands directly.
  if (box_cnt <= 0) return place_edges(target_);

  // Steps are added to the edges as they stand, so a pattern may slide the box meanwhile.
  step_ = {step_.left / 2, step_.right / 2, step_.top / 2, step_.bottom / 2};
  const BoxEdges now = box_edges();
  place_edges({now.left + step_.left, now.right + step_.right, now.top + step_.top,
               now.bottom + step_.bottom});
  --box_cnt;
  alarm[ease] = 1;
}

void box::on_alarm(int which) {
  if (which == ease) ease_one_step();
  // Rearms only while some alpha is left, so the fade stops by itself.
  if (which == fade && alpha > 0) {
    alpha = approach(alpha, 0, 0.05);
    alarm[fade] = 1;
  }
}

// Edges may cross while they slide, hence min and max: left 400 and right 300 still give an
// opening from 302 to 398.
Rect inside_box() {
  const auto [left, right, top, bottom] = box_edges();
  return {std::min(left, right) + half_line, std::min(top, bottom) + half_line,
          std::max(left, right) - half_line, std::max(top, bottom) - half_line};
}

// Checked each frame because the phase can change while the box lives. Lower depths lie in front,
// and the frame stays ahead of the fill in both cases: -3 against -1, or 0 against 2.
void box::on_end_step() { depth = in_puzzle() ? -3 : 0; }

// The rectangle is pushed out by 2 and the line is 4 thick, so it covers 2 pixels on either side
// of an edge; inside_box leaves out the inner 2.
void draw_box_frame(double alpha) {
  const auto [left, right, top, bottom] = box_edges();
  outline_rect({std::min(left, right) - half_line, std::min(top, bottom) - half_line,
                std::max(left, right) + half_line, std::max(top, bottom) + half_line},
               2 * half_line, colors::interface_green, alpha);
}

void box::on_draw() { draw_box_frame(alpha); }

void box_background::on_end_step() { depth = in_puzzle() ? -1 : 2; }

void box_background::on_draw() {
  const auto [left, right, top, bottom] = box_edges();
  // The fill has no alpha of its own in use: it fades with the first box, and is not drawn without
  // one.
  if (const box* owner = first<box>()) fill_rect({left, top, right, bottom}, color, owner->alpha);
}

void EdgeMask::on_draw() { fill_rect(area(), colors::black); }

// Anchored to the edge and one screen wide, so the mask travels with the box as it slides.
Rect left_black_objects::area() const {
  return {gs().left - screen_width, gs().top - screen_height, gs().left, screen_height};
}

Rect right_black_objects::area() const {
  return {gs().right, gs().top - screen_height, gs().right + screen_width, screen_height};
}

Rect top_black_objects::area() const {
  return {0, gs().top - screen_height, screen_width, gs().top};
}

Rect bottom_black_objects::area() const {
  return {0, gs().bottom, screen_width, gs().bottom + screen_height};
}

void boxself::on_create() {
  if (const box* owner = first<box>()) depth = owner->depth;
}

void boxself::on_draw() {
  const auto [left, right, top, bottom] = box_edges();
  // Wider than the view, so that nothing shows at its rim when it is shaken or turned.
  const Point middle = view().center();
  // In a view of 640 by 480 a corner lies 400 from the middle, so a reach of 450 covers it at any
  // rotation.
  const Rect all = rect_at(middle.x - 450, middle.y - 450, 900, 900);
  for (Rect side :
       {Rect{all.left, all.top, left, all.bottom}, Rect{right, all.top, all.right, all.bottom},
        Rect{all.left, all.top, all.right, top}, Rect{all.left, bottom, all.right, all.bottom}}) {
    // An edge beyond the cover leaves nothing to fill on its side: with the cover starting at
    // -130, a left edge at -200 gives a width of -70.
    if (side.width() > 0 && side.height() > 0) fill_rect(side, colors::black);
  }
}
