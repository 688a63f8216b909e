/*
 * Places rectangles on the current target as quads of four vertices and gathers them in a batch,
 * which flush hands to the renderer. A batch has one target, texture and blend, so whatever
 * changes one of these flushes first. The view is applied as a quad is added, so the batch holds
 * target pixels. Layer sharing runs beside this: note_layers starts noting,
 * share_layers_with_screen lends the result to the screen, clear starts matching, and
 * settle_screen ends it with the screen as it should be.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Quad = std::array<Point, 4>;

// The order, from the top left by way of the top right, is the one blit uses for its corners, so
// places and texels pair up by index.
Quad corners_of(Rect rect) {
  const auto [left, top, right, bottom] = rect;
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

Rect bounds_of(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, top, right, bottom};
}

// Compares corner by corner, so a mirrored or quarter-turned quad fails though its sides are
// straight. crop relies on this, as it takes left texels to lie at the left.
bool is_upright(const Quad& quad) { return quad == corners_of(bounds_of(quad)); }

// A gradient must not be cropped: its corner colours would stay the same while the corners moved
// inwards.
bool is_even(const Fill& fill) { return std::ranges::count(fill.corners, fill.corners[0]) == 4; }

/// Cuts an upright quad down to `area`. Without a graphics card, one quad that crosses the edge
/// sends its whole batch down a slower road.
void crop(Quad& quad, Rect& texels, Rect area) {
  const Rect whole = bounds_of(quad);
  const Rect kept = intersection(whole, area);
  if (kept == whole) return;
  // Texels per pixel. A quad from x = -10 to 30 with texels 0 to 1 has 1/40 for each pixel; cut at
  // 0 it loses 10 pixels, so its left texel becomes 0.25 and its right one stays 1.
  const Point texel{texels.width() / whole.width(), texels.height() / whole.height()};
  texels = {texels.left + (kept.left - whole.left) * texel.x,
            texels.top + (kept.top - whole.top) * texel.y,
            texels.right + (kept.right - whole.right) * texel.x,
            texels.bottom + (kept.bottom - whole.bottom) * texel.y};
  quad = corners_of(kept);
}

}  // namespace

// With no turn the axes are written out exactly, without trigonometry, because is_upright compares
// coordinates for equality and a rounding error would keep quads from being cropped.
Placement::Placement(Point place, double scale_x, double scale_y, double angle)
    : place_(place),
      across_(angle == 0 ? Point{scale_x, 0} : polar(scale_x, angle)),
      down_(angle == 0 ? Point{0, scale_y} : polar(scale_y, angle - 90)) {}

Canvas::Targeting::Targeting(Canvas& canvas, Sheet& target)
    : canvas_(canvas), outer_target_(canvas.target_), outer_view_(canvas.view_) {
  // Must come before the target changes, since flush draws on whatever target_ is then.
  canvas_.flush();
  if (canvas_.sharing_ == Sharing::noting) canvas_.sharing_ = Sharing::off;
  canvas_.target_ = &target;
  canvas_.look_through(nullptr);
}

Canvas::Targeting::~Targeting() {
  canvas_.flush();
  if (canvas_.sharing_ == Sharing::noting) canvas_.sharing_ = Sharing::off;
  // The screen's drawing ends here, so a match still under way is decided now: noted layers that
  // were not drawn again must not stay on the screen.
  if (canvas_.target_ == &canvas_.screen_) canvas_.settle_screen();
  canvas_.target_ = outer_target_;
  canvas_.look_through(outer_view_);
}

Canvas::Viewing::Viewing(Canvas& canvas, const View& view)
    : canvas_(canvas), view_(view), outer_view_(canvas.view_) {
  // A view between pixels would make the pixel art shimmer.
  view_.x = std::round(view_.x);
  view_.y = std::round(view_.y);
  // Points into this object, so Viewings and Targetings must end in the reverse order of their
  // making. No flush is needed, as quads already in the batch have been through the old view.
  canvas_.look_through(&view_);
}

Canvas::Viewing::~Viewing() { canvas_.look_through(outer_view_); }

void Canvas::look_through(const View* view) {
  view_ = view;
  view_center_ = view ? view->center() : Point{};
  // Applied to points measured from the view's centre, which therefore lands in the middle of the
  // screen. A view half as wide as the screen doubles widths.
  to_target_ = view ? Placement(View().center(), screen_width / view->width,
                                screen_height / view->height, view->angle)
                    : Placement();
}

Texture& Canvas::upload(Sheet& sheet) {
  if (!sheet.texture) {
    // A sheet without pixels becomes a target to draw on. The image is dropped after the upload,
    // and later calls give the same texture.
    sheet.texture = sheet.image.pixels.empty() ? renderer_().make_target(sheet.width, sheet.height)
                                               : renderer_().make_texture(sheet.image);
    sheet.image = {};
  }
  return *sheet.texture;
}

Image Canvas::read(Sheet& target, int width, int height) {
  flush();
  if (&target == &screen_) settle_screen();
  return renderer_().read(upload(target), width, height);
}

void Canvas::update(Sheet& sheet, int x, int y, const Image& image) {
  // Comes while the texture still has its old pixels, since settling the screen may draw from
  // them.
  change_texture(sheet.texture.get());
  renderer_().update_texture(upload(sheet), x, y, image);
}

void Canvas::put_rows(std::shared_ptr<Texture>& texture, int width, int height, int top,
                      const Image& rows) {
  if (!live_) return;
  change_texture(texture.get());
  if (!texture) texture = renderer_().make_unwritten(width, height);
  renderer_().update_texture(*texture, 0, top, rows);
}

Blend Canvas::set_blend(Blend blend) {
  if (blend != blend_) flush();
  return std::exchange(blend_, blend);
}

void Canvas::clear(Pixel color) {
  if (!open()) return;
  // Quads still waiting would be wiped by the clearing, so they are dropped undrawn.
  batch_.clear();
  if (target_ == &screen_ && sharing_ == Sharing::lent && color == noted_clear_ &&
      !changed_since_noted_) {
    sharing_ = Sharing::matching;  // the screen holds the shared layers already
    matched_ = 0;
    return;
  }
  if (target_ == &screen_) {
    settle_screen();
  } else {
    change_texture(target_->texture.get());
  }
  renderer_().clear(upload(*target_), color);
}

void Canvas::note_layers(Pixel color) {
  if (!open() || target_ == &screen_) return;
  flush();
  // Settling may redraw from the old notes, so it has to come before they are emptied.
  settle_screen();
  sharing_ = Sharing::noting;
  noted_target_ = target_;
  noted_clear_ = color;
  noted_.clear();
  changed_since_noted_ = false;
}

void Canvas::share_layers_with_screen() {
  if (!open() || sharing_ != Sharing::noting || target_ != noted_target_) return;
  // Puts the last batch both on the target and among the notes before the copy is made.
  flush();
  sharing_ = Sharing::off;
  if (target_->width != screen_.width || target_->height != screen_.height) return;
  if (renderer_().copy(upload(*target_), upload(screen_), screen_.width, screen_.height)) {
    sharing_ = Sharing::lent;
  }
}

void Canvas::settle_screen() {
  if (sharing_ == Sharing::lent) {
    // The screen was given layers that it was never cleared for; it gets nothing else here.
    sharing_ = Sharing::off;
    return;
  }
  if (sharing_ != Sharing::matching) return;
  sharing_ = Sharing::off;
  // Everything noted was drawn again, so the copy is already right. Otherwise it holds layers the
  // screen did not ask for: with three batches noted and two matched, the screen is cleared and
  // given those two, and the caller's differing batch goes on top.
  if (matched_ == noted_.size() && !changed_since_noted_) {
    ++screens_shared_;
    return;
  }
  Texture& screen = upload(screen_);
  renderer_().clear(screen, noted_clear_);
  for (std::size_t i = 0; i < matched_; ++i) {
    renderer_().draw(screen, noted_[i].texture.get(), noted_[i].blend, noted_[i].quads);
  }
}

void Canvas::change_texture(const Texture* texture) {
  if (sharing_ == Sharing::off || !texture) return;
  const auto drawn_from = [&](const Batch& batch) { return batch.texture.get() == texture; };
  if (std::ranges::none_of(noted_, drawn_from)) return;
  // What matched was drawn before this change, so the screen is given it first.
  settle_screen();
  changed_since_noted_ = true;
}

void Canvas::fill(const Point (&corners)[4], const Fill& fill, double alpha) {
  if (open() && alpha > 0) add_quad(corners, nullptr, {}, fill, alpha);
}

void Canvas::blit(Sheet& sheet, Rect source, Rect shape, const Placement& placement,
                  const Fill& fill, double alpha) {
  // A sheet is not drawn onto itself, as its texture cannot be read and written in one draw.
  if (!open() || alpha <= 0 || &sheet == target_) return;
  upload(sheet);
  // Stay a hair inside the source, or an edge may pick up the neighbouring frame.
  constexpr double inset = 1.0 / 64;
  const Rect texels{(source.left + inset) / sheet.width, (source.top + inset) / sheet.height,
                    (source.right - inset) / sheet.width, (source.bottom - inset) / sheet.height};
  add_quad({placement({shape.left, shape.top}), placement({shape.right, shape.top}),
            placement({shape.right, shape.bottom}), placement({shape.left, shape.bottom})},
           sheet.texture, texels, fill, alpha);
}

bool Canvas::blit_torn(Sheet& sheet, Point place, std::span<const std::pair<int, int>> shifts,
                       int column_width) {
  return blit_whole(sheet, place,
                    [&](Texture& target, Texture& source, std::span<const Vertex, 4> quad) {
                      return renderer_().draw_torn(target, source, sheet.width, sheet.height, quad,
                                                   shifts, column_width);
                    });
}

bool Canvas::blit_rearranged(Sheet& sheet, Point place, const Rearrangement& moves) {
  // Pasted in memory, a sheet's pieces can be drawn back onto the sheet itself.
  if (&sheet == target_) return false;
  return blit_whole(sheet, place,
                    [&](Texture& target, Texture& source, std::span<const Vertex, 4> quad) {
                      return renderer_().draw_rearranged(target, source, quad, moves);
                    });
}

// Borrows blit to work out the four vertices, then takes them from the batch and gives them to
// `draw`. True also means there was nothing to draw, as when the sheet lies off the target; false
// asks the caller to find another way.
bool Canvas::blit_whole(Sheet& sheet, Point place, const WholeDrawing& draw) {
  if (!open() || &sheet == target_) return true;
  if (blend_ != Blend::normal) return false;  // the renderer's own passes blend normally only
  flush();
  const Rect area(0, 0, sheet.width, sheet.height);
  blit(sheet, area, area, Placement(place, 1, 1, 0), colors::white, 1);
  if (batch_.empty()) return true;
  const std::array<Vertex, 4> quad{batch_[0], batch_[1], batch_[2], batch_[3]};
  batch_.clear();
  // The pass draws straight on the target without going through flush, so a match is ended here.
  if (target_ == &screen_) settle_screen();
  return draw(upload(*target_), upload(sheet), quad);
}

void Canvas::add_quad(const Point (&corners)[4], const std::shared_ptr<Texture>& texture,
                      Rect texels, const Fill& fill, double alpha) {
  Quad at;
  for (int i = 0; i < 4; ++i) at[i] = to_target_(corners[i] - view_center_);
  const Rect area(0, 0, target_->width, target_->height);
  if (!bounds_of(at).overlaps(area)) return;
  if (is_upright(at) && is_even(fill)) crop(at, texels, area);

  // May flush the batch under the old texture, so it must come before the new vertices are added.
  use_texture(texture);
  const Quad texel = corners_of(texels);
  // Rounds to the nearest step and caps at opaque: 0.5 gives 127.5 + 0.5, so 128, and 2 gives 255.
  const auto opacity = static_cast<std::uint8_t>(std::min(alpha, 1.0) * 255 + 0.5);
  for (int i = 0; i < 4; ++i) {
    batch_.push_back(Vertex(at[i].x, at[i].y, {fill.corners[i], opacity}, texel[i].x, texel[i].y));
  }
}

void Canvas::use_texture(const std::shared_ptr<Texture>& texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void Canvas::flush() {
  if (batch_.empty()) return;
  if (sharing_ == Sharing::noting && target_ == noted_target_) {
    noted_.push_back({texture_, blend_, batch_});
  } else if (sharing_ == Sharing::matching && target_ == &screen_) {
    // Batches must come in the noted order with equal texture, blend and vertices. One that does
    // is dropped, its pixels being on the screen already; the first that does not settles the
    // screen and is then drawn below.
    if (matched_ < noted_.size() && noted_[matched_].texture == texture_ &&
        noted_[matched_].blend == blend_ && noted_[matched_].quads == batch_) {
      ++matched_;
      batch_.clear();
      return;
    }
    settle_screen();
  } else if (target_ != &screen_) {
    change_texture(target_->texture.get());
  }
  renderer_().draw(upload(*target_), texture_.get(), blend_, batch_);
  batch_.clear();
}
