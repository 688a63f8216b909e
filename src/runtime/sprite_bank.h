#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/sprite.h"

/// Loads each sprite's sheet and mask when first needed. A damaged file is a fatal error.
class SpriteBank {
 public:
  SpriteBank(std::span<const SpriteInfo> catalog, const std::string& data_folder);

  const SpriteInfo& info(Sprite sprite) const;
  std::string sheet_file(const SpriteInfo& sprite) const;
  /// Only a sprite with mask frames has one.
  std::string mask_file(const SpriteInfo& sprite) const;
  Sheet& sheet(Sprite sprite);
  /// A sheet that the runtime draws for itself, the first time its number is asked for.
  Sheet& made_sheet(int number, const std::function<Image()>& make);
  /// Whether a pixel of a frame, counted from its top-left corner, belongs to the mask.
  bool solid(Sprite sprite, double frame, int x, int y);

 private:
  std::span<const SpriteInfo> catalog_;
  std::string folder_;
  std::vector<std::optional<Sheet>> sheets_;
  std::vector<std::optional<Image>> masks_;
  std::map<int, Sheet> made_;
};

/// Where a frame starts in its sprite's grid, in screen pixels.
Point frame_corner(const SpriteInfo& sprite, double frame);
