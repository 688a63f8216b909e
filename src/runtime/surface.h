#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "runtime/geometry.h"
#include "runtime/sprite.h"

/// A part of a surface, and how far from its own place it is drawn.
struct Sliver {
  Rect part;
  Point shift;
  Color tint = colors::white;
};

/// An off-screen picture. Copies share the one picture, which goes with the last of them.
class Surface {
 public:
  explicit Surface(int width = screen_width, int height = screen_height);

  /// A PNG file of this size as a surface; nothing when it is missing, damaged or of another size.
  static std::optional<Surface> load(const std::string& file, int width = screen_width,
                                     int height = screen_height);

  /// Clears it to transparent and runs `drawing` with it as the target.
  void paint(const std::function<void()>& drawing);
  /// Paints it with redraw_screen.
  void capture_screen();

  /// Its top-left corner, or the part's, lands on (x, y); it is scaled and turned about that.
  void draw(double x, double y, const Look& look = {}) const;
  void draw_part(Rect part, double x, double y, const Look& look = {}) const;
  /// Draws many thin parts of an opaque surface, cut off at its edges, later ones over earlier
  /// ones, in one pass straight from the surface where the graphics card can, and otherwise as
  /// paste_slivers does. True when the card drew them, and the surface was not read back.
  bool draw_slivers(std::span<const Sliver> slivers, double x, double y) const;
  /// Draws them as draw_slivers does, put together in memory from the surface read back: without a
  /// graphics card that is several times quicker than a quad for each.
  void paste_slivers(std::span<const Sliver> slivers, double x, double y) const;
  /// Draws it in columns `width` pixels wide, each moved by its shift, rounded to whole pixels,
  /// as paste_slivers would. True when the graphics card drew it straight from the surface, which
  /// was then not read back.
  bool draw_torn(std::span<const Point> shifts, int width, double x, double y) const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

/// Draws the room as the view shows it, without overlays, running every draw handler once more.
/// Asked for from inside a draw handler it does nothing, so captures never nest.
void redraw_screen();
/// Called from the draw handler of an instance that redraw_screen is capturing: what has been drawn
/// so far, the layers beneath it, then serves the screen too, which need not draw them again.
void share_lower_layers();

/// Writes what `drawing` draws on a black screen as a PNG file, whole or not at all.
void save_picture(const std::string& file, const std::function<void()>& drawing);
