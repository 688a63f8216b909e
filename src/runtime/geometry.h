// Points, angles and tolerant comparisons. Angles are degrees, counterclockwise, with 0 to the
// right and y growing downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;
inline constexpr int frames_per_second = 30;
inline constexpr double pi = std::numbers::pi;

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
};

/// An upright rectangle. Its right and bottom edges lie just outside it.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect whole_screen{0, 0, screen_width, screen_height};
inline constexpr Point screen_center{screen_width / 2, screen_height / 2};

/// How far beyond the screen's edges a point lies; negative on the screen.
inline double off_screen_by(Point p) {
  return std::max({-p.x, p.x - screen_width, -p.y, p.y - screen_height});
}
inline bool off_screen(Point p, double margin = 0) { return off_screen_by(p) > margin; }
/// The same, for the left and the right edge alone.
inline bool past_the_sides(Point p, double margin) { return off_screen({p.x, 0}, margin); }

/// The rectangle with its top-left corner at (x, y).
Rect rect_at(double x, double y, double width, double height);

/// What two rectangles share; it has no width or no height when they do not overlap.
Rect intersection(Rect a, Rect b);

/// The same angle, from 0 up to 360.
double wrap_degrees(double degrees);

/// Sine and cosine of degrees, exact at the right angles.
double sin_deg(double degrees);
double cos_deg(double degrees);

/// The step of `length` pixels along `heading`.
Point polar(double length, double heading);
double heading_between(Point from, Point to);
double distance(Point a, Point b);

// Ten steps of 0.1 fall just short of 1, so a value built up in steps meets its thresholds
// through these. "Strictly above" is !at_most, "strictly below" is !at_least.
inline constexpr double tolerance = 1e-6;
inline bool at_least(double value, double limit) { return value >= limit - tolerance; }
inline bool at_most(double value, double limit) { return value <= limit + tolerance; }
inline bool nearly(double a, double b) { return std::abs(a - b) <= tolerance; }

inline int sign(double value) { return (value > 0) - (value < 0); }

/// `value` moved by `step` toward `target`, never past it.
inline double approach(double value, double target, double step) {
  return at_most(std::abs(target - value), step) ? target : value + step * sign(target - value);
}
