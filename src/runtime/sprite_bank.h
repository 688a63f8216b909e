#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/room.h"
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

  /// For sheets too large to hold for the whole game, or to read in the middle of a frame: reads
  /// them on a thread of its own, unless they are in already. They are kept while the game is in
  /// the room `here` or in `home`, and let go when it enters any other.
  void keep(std::span<const Sprite> sprites, Room here, Room home);
  /// Whether its sheet is in memory, or being read.
  bool holds(Sprite sprite) const;
  /// Lets go of the kept sheets that have no place in `room`.
  void entered(Room room);
  /// Puts the kept sheets that have been read on the graphics card, so that their first drawing
  /// waits for neither.
  void upload_kept(Canvas& canvas);

 private:
  struct Kept {
    Sprite sprite;
    Room here, home;
    std::future<std::optional<Image>> reading;  // until it is read
    std::optional<Image> image;                 // then until it is on the graphics card
    std::shared_ptr<Texture> texture;           // as far as it has gone up
    int rows_up = 0;
  };
  void take_in(Kept& kept);

  std::span<const SpriteInfo> catalog_;
  std::string folder_;
  std::vector<std::optional<Sheet>> sheets_;
  std::vector<std::optional<Image>> masks_;
  std::map<int, Sheet> made_;
  std::vector<Kept> kept_;
  std::vector<std::future<std::optional<Image>>> abandoned_;  // read for a room that was left
};

/// Where a frame starts in its sprite's grid, in screen pixels.
Point frame_corner(const SpriteInfo& sprite, double frame);
