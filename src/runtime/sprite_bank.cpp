/*
 * Serves the sheets and masks of sprites from slots indexed like the catalog. A sheet comes in by
 * one of two ways: sheet() reads it on the spot, or keep() starts a reading on another thread,
 * which upload_kept() then moves to the graphics card strip by strip, call after call. If a kept
 * sheet is drawn before that is done, take_in() finishes the job at once. entered() empties the
 * slots of kept sheets whose rooms have been left.
 */
#include "runtime/sprite_bank.h"

#include "runtime/engine.h"

namespace {

/// Checks a grid of `frames` frames, each `shrink` times smaller than on the screen.
Image grid_of(std::optional<Image> image, const std::string& file, const SpriteInfo& sprite,
              int frames, int shrink) {
  // A grid with fewer frames than columns is only as wide as its frames. The rows round up: 10
  // frames in 4 columns take (10 + 3) / 4 = 3 rows.
  const int columns = std::min(frames, sprite.columns);
  const int rows = (frames + columns - 1) / columns;
  // A larger picture passes; only one too small to hold the grid is refused.
  if (!image || image->width * shrink < columns * sprite.width ||
      image->height * shrink < rows * sprite.height) {
    throw FatalError("A picture is missing or damaged: " + file);
  }
  return std::move(*image);
}

Image read_grid(const std::string& file, const SpriteInfo& sprite, int frames, int shrink) {
  return grid_of(read_png(file), file, sprite, frames, shrink);
}

// Waiting zero seconds only polls. The future must be valid, so callers check that first or hold
// only valid ones.
bool is_ready(const std::future<std::optional<Image>>& reading) {
  return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

const SpriteInfo& Sprite::info() const { return engine().sprites.info(*this); }

int frame_index(const SpriteInfo& sprite, double frame) {
  // The tolerance lets a counter a hair below a whole number count as having reached it. The
  // remainder keeps the sign of the frame, so with 4 frames, -1 stays -1 and becomes 3 below.
  const long index = static_cast<long>(std::floor(frame + tolerance)) % sprite.frames;
  return static_cast<int>(index < 0 ? index + sprite.frames : index);
}

Point frame_corner(const SpriteInfo& sprite, double frame) {
  const int index = frame_index(sprite, frame);
  return Point(index % sprite.columns * sprite.width, index / sprite.columns * sprite.height);
}

SpriteBank::SpriteBank(std::span<const SpriteInfo> catalog, const std::string& data_folder)
    : catalog_(catalog),
      folder_(data_folder + "/sprites/"),
      sheets_(catalog.size()),
      masks_(catalog.size()) {}

const SpriteInfo& SpriteBank::info(Sprite sprite) const {
  if (!sprite) throw std::logic_error("A sprite was needed and there is none.");
  return catalog_[sprite.index];
}

std::string SpriteBank::sheet_file(const SpriteInfo& sprite) const {
  return folder_ + sprite.name + ".png";
}

std::string SpriteBank::mask_file(const SpriteInfo& sprite) const {
  return folder_ + sprite.name + ".mask.png";
}

Sheet& SpriteBank::sheet(Sprite sprite) {
  const SpriteInfo& about = info(sprite);
  // The vector keeps its size from the constructor on, so this reference sees what take_in puts in
  // the slot.
  std::optional<Sheet>& sheet = sheets_[sprite.index];
  if (!sheet) {
    for (Kept& kept : kept_) {
      if (kept.sprite == sprite) take_in(kept);
    }
  }
  if (!sheet) sheet.emplace(read_grid(sheet_file(about), about, about.frames, about.pixel));
  return *sheet;
}

// `make` runs once for a number. A map leaves its entries in place as it grows, so sheets handed
// out earlier stay valid.
Sheet& SpriteBank::made_sheet(int number, const std::function<Image()>& make) {
  if (!made_.contains(number)) made_.emplace(number, make());
  return made_.at(number);
}

bool SpriteBank::solid(Sprite sprite, double frame, int x, int y) {
  const SpriteInfo& about = info(sprite);
  if (x < 0 || y < 0 || x >= about.width || y >= about.height) return false;
  std::optional<Image>& mask = masks_[sprite.index];
  // Masks are stored at screen size, hence the shrink of 1. The sprite must have mask frames,
  // since grid_of would divide by zero columns without them.
  if (!mask) mask = read_grid(mask_file(about), about, about.mask_frames, 1);
  const Point corner = frame_corner(about, about.mask_frames == 1 ? 0 : frame);
  return mask->at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y).alpha > 0;
}

void SpriteBank::keep(std::span<const Sprite> sprites, Room here, Room home) {
  for (const Sprite sprite : sprites) {
    const auto kept = std::ranges::find(kept_, sprite, &Kept::sprite);
    if (kept != kept_.end()) {
      kept->here = here;
      kept->home = home;
      continue;
    }
    // A sheet that is in already gets an entry too, without a reading, so that entered() lets go
    // of it later.
    Kept& added = kept_.emplace_back(Kept{sprite, here, home, {}, {}, {}, 0});
    if (!sheets_[sprite.index]) {
      added.reading = std::async(std::launch::async, read_png, sheet_file(info(sprite)));
    }
  }
}

bool SpriteBank::holds(Sprite sprite) const {
  const auto kept = std::ranges::find(kept_, sprite, &Kept::sprite);
  return sheets_[sprite.index] || (kept != kept_.end() && (kept->reading.valid() || kept->image));
}

void SpriteBank::entered(Room room) {
  std::erase_if(kept_, [&](Kept& kept) {
    if (room == kept.here || room == kept.home) return false;
    // Waiting for the reading to end would hold up the frame, so it is left to end by itself.
    if (kept.reading.valid()) abandoned_.push_back(std::move(kept.reading));
    sheets_[kept.sprite.index].reset();
    return true;
  });
}

void SpriteBank::upload_kept(Canvas& canvas) {
  // The future of std::async waits in its destructor until the reading ends, so only finished ones
  // are dropped.
  std::erase_if(abandoned_, is_ready);
  // Making the texture costs most; the rows then go up a tenth of the head's sheet a frame.
  constexpr int rows_a_frame = 132;
  for (Kept& kept : kept_) {
    if (kept.reading.valid() && is_ready(kept.reading)) {
      const SpriteInfo& about = info(kept.sprite);
      // A damaged file throws here, on the calling thread. get() leaves the future invalid, so a
      // reading is taken once.
      kept.image = grid_of(kept.reading.get(), sheet_file(about), about, about.frames, about.pixel);
    }
    if (!kept.image || !canvas.live()) continue;
    const Image& whole = *kept.image;
    // The last strip is what remains: 300 rows go up as 132, 132 and 36.
    const int rows = std::min(rows_a_frame, whole.height - kept.rows_up);
    Image part(whole.width, rows);
    const auto first = whole.pixels.begin() + std::ptrdiff_t(kept.rows_up) * whole.width;
    std::copy(first, first + std::ptrdiff_t(rows) * whole.width, part.pixels.begin());
    canvas.put_rows(kept.texture, whole.width, whole.height, kept.rows_up, part);
    kept.rows_up += rows;
    // The slot stays empty until the last row is up, so no half-filled sheet is ever drawn.
    if (kept.rows_up < whole.height) continue;
    Sheet& sheet = sheets_[kept.sprite.index].emplace(whole.width, whole.height);
    sheet.texture = std::move(kept.texture);
    kept.image.reset();
  }
}

void SpriteBank::take_in(Kept& kept) {
  // get() blocks until the reading ends, since the sheet is needed now.
  if (kept.reading.valid()) {
    const SpriteInfo& about = info(kept.sprite);
    kept.image = grid_of(kept.reading.get(), sheet_file(about), about, about.frames, about.pixel);
  }
  if (!kept.image) return;
  // Drawn before it was all up, it goes up whole now.
  sheets_[kept.sprite.index].emplace(std::move(*kept.image));
  kept.image.reset();
  // Strips already sent are given up with their texture, because the new sheet holds the whole
  // picture.
  kept.texture.reset();
  kept.rows_up = 0;
}
