/*
 * Rectangle and angle arithmetic in which sines, cosines and headings all pass through one
 * wrapping step, so that any angle may be given.
 */
#include "runtime/geometry.h"

Rect rect_at(double x, double y, double width, double height) {
  return {x, y, x + width, y + height};
}

Rect intersection(Rect a, Rect b) {
  const double left = std::max(a.left, b.left);
  const double top = std::max(a.top, b.top);
  // Clamping to the left edge keeps the width from going negative when the two lie apart.
  return {left, top, std::max(left, std::min(a.right, b.right)),
          std::max(top, std::min(a.bottom, b.bottom))};
}

double wrap_degrees(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // For -90 the floor is -1, which gives 270.
  const double wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle rounds up to 360 itself, which lies outside the range.
  return wrapped == 360 ? 0 : wrapped;
}

double sin_deg(double degrees) {
  const double wrapped = wrap_degrees(degrees);
  // The library is exact at 0, 90 and 270, but leaves a crumb at 180.
  return wrapped == 180 ? 0 : std::sin(wrapped * pi / 180);
}

double cos_deg(double degrees) { return sin_deg(degrees + 90); }

Point polar(double length, double heading) {
  // The y is negated because it grows downward: length 10 at heading 90 gives (0, -10).
  return {length * cos_deg(heading), -length * sin_deg(heading)};
}

double heading_between(Point from, Point to) {
  return wrap_degrees(std::atan2(from.y - to.y, to.x - from.x) / pi * 180);
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
