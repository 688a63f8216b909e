#include "runtime/surface.h"

#include <utility>

#include "runtime/engine.h"
#include "runtime/files.h"

struct Surface::State : Sheet {
  using Sheet::Sheet;
};

Surface::Surface(int width, int height) : state_(std::make_shared<State>(width, height)) {}

std::optional<Surface> Surface::load(const std::string& file) {
  constexpr int largest_side = 4096;
  std::optional<Image> image = read_png(file);
  if (!image || std::max(image->width, image->height) > largest_side) return std::nullopt;
  Surface surface;
  surface.state_ = std::make_shared<State>(std::move(*image));
  return surface;
}

void Surface::paint(const std::function<void()>& drawing) {
  const std::shared_ptr<State> held = state_;  // the drawing may well destroy this surface's owner
  const Canvas::Targeting targeting(engine().canvas, *held);
  engine().canvas.clear({});
  drawing();
}

void Surface::capture_screen() { paint(redraw_screen); }

void Surface::draw(double x, double y, const Look& look) const {
  draw_part(Rect(0, 0, state_->width, state_->height), x, y, look);
}

void Surface::draw_part(Rect part, double x, double y, const Look& look) const {
  if (!engine().canvas.open()) return;
  const Rect source = intersection(part, Rect(0, 0, state_->width, state_->height));
  if (source.width() <= 0 || source.height() <= 0) return;
  engine().canvas.blit(
      *state_, source,
      rect_at(source.left - part.left, source.top - part.top, source.width(), source.height()),
      Placement({x, y}, look.scale_x, look.scale_y, look.angle), look.tint, look.alpha);
}

void redraw_screen() { engine().redraw_screen(); }

void save_picture(const std::string& file, const std::function<void()>& drawing) {
  Canvas& canvas = engine().canvas;
  struct Live {
    Canvas& canvas;
    bool before = canvas.live();
    ~Live() { canvas.set_live(before); }
  } const live{canvas};
  canvas.set_live(true);

  Sheet picture(screen_width, screen_height);
  const Canvas::Targeting targeting(canvas, picture);
  canvas.clear({colors::black, 255});
  drawing();
  write_file(file, encode_png(canvas.read(picture, screen_width, screen_height)));
}
