// Drawing, in room coordinates (screen coordinates in an overlay, its own on a surface). In a
// frame that makes no picture all of these do nothing.
#pragma once

#include <span>

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

/// Draws a sprite with its origin at (x, y): `draw_sprite(spr_pea, x, y, {.alpha = 0.5})`.
void draw_sprite(Sprite sprite, double x, double y, const Look& look = {});

/// Draws `part` of a frame, measured from the frame's top-left corner. The part's own top-left
/// corner lands on (x, y), and it is scaled and turned about that corner.
void draw_sprite_part(Sprite sprite, Rect part, double x, double y, const Look& look = {});

/// For sprites too large to hold for the whole game: has their sheets read in time for the room
/// `home`, where they are drawn, on a thread of their own. They are let go when the game enters a
/// room other than that one or the one that it is in now.
void keep_sheets(std::span<const Sprite> sprites, Room home);

void fill_rect(Rect rect, const Fill& fill, double alpha = 1);
void fill_rounded_rect(Rect rect, double radius, Color color, double alpha = 1);
void fill_circle(Point center, double radius, Color color, double alpha = 1);
/// The outline lies inside the rectangle.
void outline_rect(Rect rect, double thickness, Color color, double alpha = 1);
void draw_line(Point from, Point to, double thickness, Color color, double alpha = 1);

enum class Blend {
  normal,
  additive,
  invert,      // white turns what lies beneath into its opposite
  dest_alpha,  // paints only where the target is already opaque, and as strongly
};

/// Everything drawn while one of these lives uses its blend.
class Blending {
 public:
  explicit Blending(Blend blend);
  ~Blending();
  Blending(const Blending&) = delete;
  Blending& operator=(const Blending&) = delete;

 private:
  Blend previous_;
};
