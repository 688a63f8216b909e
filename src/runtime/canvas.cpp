#include "runtime/canvas.h"

#include <utility>

Placement::Placement(Point place, double scale_x, double scale_y, double angle)
    : place_(place),
      across_(angle == 0 ? Point{scale_x, 0} : polar(scale_x, angle)),
      down_(angle == 0 ? Point{0, scale_y} : polar(scale_y, angle - 90)) {}

Canvas::Targeting::Targeting(Canvas& canvas, Sheet& target)
    : canvas_(canvas), outer_target_(canvas.target_), outer_view_(canvas.view_) {
  canvas_.flush();
  canvas_.target_ = &target;
  canvas_.look_through(nullptr);
}

Canvas::Targeting::~Targeting() {
  canvas_.flush();
  canvas_.target_ = outer_target_;
  canvas_.look_through(outer_view_);
}

Canvas::Viewing::Viewing(Canvas& canvas, const View& view)
    : canvas_(canvas), view_(view), outer_view_(canvas.view_) {
  // A view between pixels would make the pixel art shimmer.
  view_.x = std::round(view_.x);
  view_.y = std::round(view_.y);
  canvas_.look_through(&view_);
}

Canvas::Viewing::~Viewing() { canvas_.look_through(outer_view_); }

void Canvas::look_through(const View* view) {
  view_ = view;
  view_center_ = view ? view->center() : Point{};
  to_target_ = view ? Placement(View().center(), screen_width / view->width,
                                screen_height / view->height, view->angle)
                    : Placement();
}

Texture& Canvas::upload(Sheet& sheet) {
  if (!sheet.texture) {
    sheet.texture = sheet.image.pixels.empty() ? renderer_().make_target(sheet.width, sheet.height)
                                               : renderer_().make_texture(sheet.image);
    sheet.image = {};
  }
  return *sheet.texture;
}

Image Canvas::read(Sheet& target, int width, int height) {
  flush();
  return renderer_().read(upload(target), width, height);
}

void Canvas::update(Sheet& sheet, int x, int y, const Image& image) {
  renderer_().update_texture(upload(sheet), x, y, image);
}

Blend Canvas::set_blend(Blend blend) {
  if (blend != blend_) flush();
  return std::exchange(blend_, blend);
}

void Canvas::clear(Pixel color) {
  if (!open()) return;
  batch_.clear();
  renderer_().clear(upload(*target_), color);
}

void Canvas::fill(const Point (&corners)[4], const Fill& fill, double alpha) {
  if (!open() || alpha <= 0) return;
  use_texture(nullptr);
  for (int i = 0; i < 4; ++i) add_corner(corners[i], fill.corners[i], alpha, {});
}

void Canvas::blit(Sheet& sheet, Rect source, Rect shape, const Placement& placement,
                  const Fill& fill, double alpha) {
  if (!open() || alpha <= 0 || &sheet == target_) return;
  upload(sheet);
  use_texture(sheet.texture);

  // Stay a hair inside the source, or an edge may pick up the neighbouring frame.
  constexpr double inset = 1.0 / 64;
  const double left = (source.left + inset) / sheet.width;
  const double right = (source.right - inset) / sheet.width;
  const double top = (source.top + inset) / sheet.height;
  const double bottom = (source.bottom - inset) / sheet.height;
  add_corner(placement({shape.left, shape.top}), fill.corners[0], alpha, {left, top});
  add_corner(placement({shape.right, shape.top}), fill.corners[1], alpha, {right, top});
  add_corner(placement({shape.right, shape.bottom}), fill.corners[2], alpha, {right, bottom});
  add_corner(placement({shape.left, shape.bottom}), fill.corners[3], alpha, {left, bottom});
}

void Canvas::add_corner(Point place, Color color, double alpha, Point texel) {
  const Point at = to_target_(place - view_center_);
  const auto opacity = static_cast<std::uint8_t>(std::min(alpha, 1.0) * 255 + 0.5);
  batch_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), Pixel{color, opacity},
                    static_cast<float>(texel.x), static_cast<float>(texel.y)});
}

void Canvas::use_texture(const std::shared_ptr<Texture>& texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void Canvas::flush() {
  if (batch_.empty()) return;
  renderer_().draw(upload(*target_), texture_.get(), blend_, batch_);
  batch_.clear();
}
