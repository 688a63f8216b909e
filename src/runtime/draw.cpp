/*
 * Turns the game's drawing calls into work for the canvas of the newest engine. Sprites pass
 * through `draw_frame`, which picks the piece of the sheet to copy. Shapes become four-cornered
 * pieces for the canvas to fill, with curves approximated by short straight edges.
 */
#include "runtime/draw.h"

#include <vector>

#include "runtime/engine.h"

namespace {

/// Draws `part` of a frame so that the frame's point `anchor` lands on `place`.
void draw_frame(Sprite sprite, Rect part, Point anchor, Point place, const Look& look) {
  const SpriteInfo& info = sprite.info();
  // Only `part` is clipped, not `anchor`, so what remains stays where it would have been: a part
  // that starts 5 left of the frame is drawn 5 further right of its anchor, before scaling.
  part = intersection(part, Rect(0, 0, info.width, info.height));
  if (part.width() <= 0 || part.height() <= 0) return;

  // Frame sizes are in room units, the sheet in its own pixels, `info.pixel` units to each: at 2,
  // a part 32 wide is read from 16 sheet pixels.
  const Point source =
      (frame_corner(info, look.frame) + Point{part.left, part.top}) * (1. / info.pixel);
  // Halves go up on both sides of zero, unlike with std::round, so a sprite moving across zero
  // keeps an even step: -0.5 gives 0 and 0.5 gives 1.
  const Point whole_pixel{std::floor(place.x + 0.5), std::floor(place.y + 0.5)};
  engine().canvas.blit(
      engine().sprites.sheet(sprite),
      rect_at(source.x, source.y, part.width() / info.pixel, part.height() / info.pixel),
      rect_at(part.left - anchor.x, part.top - anchor.y, part.width(), part.height()),
      Placement(whole_pixel, look.scale_x, look.scale_y, look.angle), look.tint, look.alpha);
}

void fill_convex(const std::vector<Point>& outline, Color color, double alpha) {
  // Each piece covers two triangles of a fan around the first point, which is why the outline must
  // be convex. With an even number of points the pieces come out exactly; with 5, the second piece
  // repeats its last point and is a triangle.
  for (std::size_t i = 1; i + 1 < outline.size(); i += 2) {
    const Point last = outline[std::min(i + 2, outline.size() - 1)];
    engine().canvas.fill({outline[0], outline[i], outline[i + 1], last}, color, alpha);
  }
}

void add_quarter_circle(std::vector<Point>& outline, Point center, double radius, double from) {
  constexpr int segments = 8;
  // Both ends are included, so an arc gives nine points, 11.25 degrees apart.
  for (int i = 0; i <= segments; ++i)
    outline.push_back(center + polar(radius, from + 90. * i / segments));
}

}  // namespace

void draw_sprite(Sprite sprite, double x, double y, const Look& look) {
  if (!engine().canvas.open()) return;
  const SpriteInfo& info = sprite.info();
  draw_frame(sprite, Rect(0, 0, info.width, info.height), {info.origin_x, info.origin_y}, {x, y},
             look);
}

void draw_sprite_part(Sprite sprite, Rect part, double x, double y, const Look& look) {
  if (engine().canvas.open()) draw_frame(sprite, part, {part.left, part.top}, {x, y}, look);
}

void keep_sheets(std::span<const Sprite> sprites, Room home) {
  engine().sprites.keep(sprites, current_room(), home);
}

void fill_rect(Rect rect, const Fill& fill, double alpha) {
  const auto [left, top, right, bottom] = rect;
  engine().canvas.fill({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, alpha);
}

void fill_rounded_rect(Rect rect, double radius, Color color, double alpha) {
  if (!engine().canvas.open() || rect.width() <= 0 || rect.height() <= 0) return;
  // Larger radii would make the arcs overlap: a 10 by 4 rectangle asked for 8 gets 2.
  radius = std::min({radius, rect.width() / 2, rect.height() / 2});
  std::vector<Point> outline;
  // The arcs must follow one another around the shape, since the straight sides are just the gaps
  // between one arc's end and the next one's start.
  add_quarter_circle(outline, {rect.right - radius, rect.top + radius}, radius, 0);
  add_quarter_circle(outline, {rect.left + radius, rect.top + radius}, radius, 90);
  add_quarter_circle(outline, {rect.left + radius, rect.bottom - radius}, radius, 180);
  add_quarter_circle(outline, {rect.right - radius, rect.bottom - radius}, radius, 270);
  fill_convex(outline, color, alpha);
}

void fill_circle(Point center, double radius, Color color, double alpha) {
  // With the radius at half of each side the straight edges vanish, leaving a polygon of 32 sides.
  fill_rounded_rect(rect_at(center.x - radius, center.y - radius, 2 * radius, 2 * radius), radius,
                    color, alpha);
}

void outline_rect(Rect rect, double thickness, Color color, double alpha) {
  const auto [left, top, right, bottom] = rect;
  fill_rect({left, top, right, top + thickness}, color, alpha);
  fill_rect({left, bottom - thickness, right, bottom}, color, alpha);
  // The upright sides stop short of the top and bottom bars, as corners painted twice would show
  // when alpha is below 1.
  fill_rect({left, top + thickness, left + thickness, bottom - thickness}, color, alpha);
  fill_rect({right - thickness, top + thickness, right, bottom - thickness}, color, alpha);
}

void draw_line(Point from, Point to, double thickness, Color color, double alpha) {
  if (!engine().canvas.open()) return;
  // Half the thickness to either side of the line; the ends are cut square at `from` and `to`.
  const Point side = polar(thickness / 2, heading_between(from, to) + 90);
  engine().canvas.fill({from + side, to + side, to - side, from - side}, color, alpha);
}

Blending::Blending(Blend blend) : previous_(engine().canvas.set_blend(blend)) {}
// Nested blendings must end in reverse order, as scopes do, for each to put back the right one.
Blending::~Blending() { engine().canvas.set_blend(previous_); }
