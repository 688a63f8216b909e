/*
 * Places the dialog box as a band in the view and puts it away; edges count from the view's
 * corner, so a scrolled view changes nothing on screen.
 */
#include "world/dialog_band.h"

#include "core/core.h"
#include "core/walker.h"

Point open_band(DialogBand band) {
  const Walker* walker = first<Walker>();
  // False without a walker, which leaves the band at the bottom.
  const bool walker_is_low = walker && walker->y > view().y + screen_height / 2;
  const Point corner{24, walker_is_low && band != DialogBand::bottom_only ? 15.0 : 320.0};
  const double height = band == DialogBand::tall ? 145 : 135;
  slide_box_in_view({corner.x, 616, corner.y, corner.y + height});
  return view().corner() + corner;
}

void slide_box_in_view(BoxEdges edges) {
  const auto [x, y] = view().corner();
  set_box(x + edges.left, x + edges.right, y + edges.top, y + edges.bottom, 1);
}

void hide_box() { set_box(hidden_box, 1); }

void close_dialog() {
  hide_box();
  gs().whoseTurn = WhoseTurn::walking;
}
