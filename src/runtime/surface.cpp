#include "runtime/surface.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/engine.h"
#include "runtime/files.h"

struct Surface::State : Sheet {
  using Sheet::Sheet;

  // Where paste_slivers puts its picture, by turns: OpenGL would rather wait than change a picture
  // that is still to be drawn.
  std::array<std::optional<Sheet>, 2> collages;
  std::size_t next_collage = 0;
  // What paste_slivers last read of this surface, until it is painted again. A glitch that draws
  // both on the screen and in another's capture reads it once a frame, not twice.
  std::optional<Image> read_back;
  Image pieces;
  Rearrangement moves;  // what draw_slivers last asked of the graphics card
};

namespace {

Pixel tinted(Pixel pixel, Color tint) {
  const auto scaled = [](int channel, int by) { return std::uint8_t(channel * (by + 1) >> 8); };
  const auto [red, green, blue] = pixel.color;
  return {{scaled(red, tint.red), scaled(green, tint.green), scaled(blue, tint.blue)}, pixel.alpha};
}

/// Calls `move(from, to)` with the place of each pixel of a `width` by `height` picture that the
/// sliver moves and the place it lands, those that land off the picture left out.
template <class Move>
void for_each_moved(int width, int height, const Sliver& sliver, Move move) {
  const int across = static_cast<int>(std::lround(sliver.shift.x));
  const int down = static_cast<int>(std::lround(sliver.shift.y));
  const int left = std::max({static_cast<int>(sliver.part.left), 0, -across});
  const int right = std::min({static_cast<int>(sliver.part.right), width, width - across});
  const int top = std::max({static_cast<int>(sliver.part.top), 0, -down});
  const int bottom = std::min({static_cast<int>(sliver.part.bottom), height, height - down});
  const int shift = down * width + across;
  // Two columns at a time, since it is the stride from row to row that costs.
  for (int column = left; column < right; column += 2) {
    const int next = column + 1 < right;
    for (int at = top * width + column; at < bottom * width; at += width) {
      move(at, at + shift);
      move(at + next, at + shift + next);
    }
  }
}

/// Both images are of one size.
void paste(const Image& from, const Sliver& sliver, Image& onto) {
  const Pixel* source = from.pixels.data();
  Pixel* target = onto.pixels.data();
  const auto copy = [&](auto recolor) {
    for_each_moved(from.width, from.height, sliver,
                   [&](int at, int to) { target[to] = recolor(source[at]); });
  };
  if (sliver.tint == colors::white) return copy(std::identity());
  copy([tint = sliver.tint](Pixel pixel) { return tinted(pixel, tint); });
}

/// The slivers as moves for the graphics card; false when they go farther than it takes them.
bool rearrange(std::span<const Sliver> slivers, int width, int height, Rearrangement& moves) {
  if (slivers.size() > Rearrangement::most_tints) return false;
  Image& map = moves.map;
  if (map.width == width && map.height == height) {
    std::ranges::fill(map.pixels, Pixel{});
  } else {
    map = Image(width, height);
  }
  moves.tints.clear();
  for (const Sliver& sliver : slivers) {
    const auto across = std::lround(sliver.shift.x);
    const auto down = std::lround(sliver.shift.y);
    if (std::max(std::abs(across), std::abs(down)) > Rearrangement::farthest) return false;
    const Pixel entry = Rearrangement::entry(static_cast<int>(-across), static_cast<int>(-down),
                                             moves.tints.size());
    moves.tints.push_back(sliver.tint);
    Pixel* target = map.pixels.data();
    for_each_moved(width, height, sliver, [&](int, int to) { target[to] = entry; });
  }
  return true;
}

}  // namespace

Surface::Surface(int width, int height) : state_(std::make_shared<State>(width, height)) {}

std::optional<Surface> Surface::load(const std::string& file, int width, int height) {
  // The decoder reads the disk itself.
  wait_for_writes(file);
  // A picture of any other size is refused before it takes the memory and time to decode it.
  if (png_size(file) != std::pair(width, height)) return std::nullopt;
  std::optional<Image> image = read_png(file);
  if (!image || image->width != width || image->height != height) return std::nullopt;
  Surface surface;
  surface.state_ = std::make_shared<State>(std::move(*image));
  return surface;
}

void Surface::paint(const std::function<void()>& drawing) {
  const std::shared_ptr<State> held = state_;  // the drawing may well destroy this surface's owner
  held->read_back.reset();
  const Canvas::Targeting targeting(engine().canvas, *held);
  engine().canvas.clear({});
  drawing();
}

void Surface::capture_screen() {
  ++engine().screens_captured;
  paint(redraw_screen);
}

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

bool Surface::draw_slivers(std::span<const Sliver> slivers, double x, double y) const {
  Canvas& canvas = engine().canvas;
  if (!canvas.open()) return false;
  State& state = *state_;
  if (rearrange(slivers, state.width, state.height, state.moves) &&
      canvas.blit_rearranged(state, {x, y}, state.moves)) {
    return true;
  }
  paste_slivers(slivers, x, y);
  return false;
}

void Surface::paste_slivers(std::span<const Sliver> slivers, double x, double y) const {
  Canvas& canvas = engine().canvas;
  if (!canvas.open()) return;
  if (!state_->read_back) state_->read_back = canvas.read(*state_, state_->width, state_->height);
  const Image& whole = *state_->read_back;
  Image& collage = state_->pieces;
  if (collage.pixels.size() == whole.pixels.size()) {
    std::ranges::fill(collage.pixels, Pixel{});
  } else {
    collage = Image(whole.width, whole.height);
  }
  for (const Sliver& sliver : slivers) paste(whole, sliver, collage);

  std::optional<Sheet>& sheet = state_->collages[state_->next_collage];
  state_->next_collage = (state_->next_collage + 1) % state_->collages.size();
  if (sheet) {
    canvas.update(*sheet, 0, 0, collage);
  } else {
    sheet.emplace(collage);
  }
  const Rect area(0, 0, whole.width, whole.height);
  canvas.blit(*sheet, area, area, Placement({x, y}, 1, 1, 0), colors::white, 1);
}

bool Surface::draw_torn(std::span<const Point> shifts, int width, double x, double y) const {
  Canvas& canvas = engine().canvas;
  if (!canvas.open()) return false;
  std::vector<std::pair<int, int>> whole_shifts;
  for (const Point shift : shifts) {
    whole_shifts.emplace_back(std::lround(shift.x), std::lround(shift.y));
  }
  if (canvas.blit_torn(*state_, {x, y}, whole_shifts, width)) return true;
  std::vector<Sliver> columns;
  for (int left = 0; const Point shift : shifts) {
    columns.push_back({rect_at(left, 0, width, state_->height), shift});
    left += width;
  }
  paste_slivers(columns, x, y);
  return false;
}

void redraw_screen() { engine().redraw_screen(); }

void share_lower_layers() { engine().canvas.share_layers_with_screen(); }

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
