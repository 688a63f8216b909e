#include "runtime/sprite_bank.h"

#include "runtime/engine.h"

namespace {

/// Reads a grid of `frames` frames, each `shrink` times smaller than on the screen.
Image read_grid(const std::string& file, const SpriteInfo& sprite, int frames, int shrink) {
  const int columns = std::min(frames, sprite.columns);
  const int rows = (frames + columns - 1) / columns;
  std::optional<Image> image = read_png(file);
  if (!image || image->width * shrink < columns * sprite.width ||
      image->height * shrink < rows * sprite.height) {
    throw FatalError("A picture is missing or damaged: " + file);
  }
  return std::move(*image);
}

}  // namespace

const SpriteInfo& Sprite::info() const { return engine().sprites.info(*this); }

int frame_index(const SpriteInfo& sprite, double frame) {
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
  std::optional<Sheet>& sheet = sheets_[sprite.index];
  if (!sheet) sheet.emplace(read_grid(sheet_file(about), about, about.frames, about.pixel));
  return *sheet;
}

Sheet& SpriteBank::made_sheet(int number, const std::function<Image()>& make) {
  if (!made_.contains(number)) made_.emplace(number, make());
  return made_.at(number);
}

bool SpriteBank::solid(Sprite sprite, double frame, int x, int y) {
  const SpriteInfo& about = info(sprite);
  if (x < 0 || y < 0 || x >= about.width || y >= about.height) return false;
  std::optional<Image>& mask = masks_[sprite.index];
  if (!mask) mask = read_grid(mask_file(about), about, about.mask_frames, 1);
  const Point corner = frame_corner(about, about.mask_frames == 1 ? 0 : frame);
  return mask->at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y).alpha > 0;
}
