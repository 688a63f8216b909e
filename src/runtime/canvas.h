#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/draw.h"
#include "runtime/platform.h"
#include "runtime/room.h"

/// A picture on the graphics card, or waiting to be put there when it is first needed.
struct Sheet {
  Sheet(int width, int height) : width(width), height(height) {}
  explicit Sheet(Image image) : width(image.width), height(image.height), image(std::move(image)) {}

  int width, height;
  Image image;  // until it is uploaded
  std::shared_ptr<Texture> texture;
};

/// Where and how a rectangle's own coordinates lie on the target: scaled, turned, then moved.
class Placement {
 public:
  Placement() = default;
  Placement(Point place, double scale_x, double scale_y, double angle);

  Point operator()(Point p) const { return place_ + across_ * p.x + down_ * p.y; }

 private:
  Point place_;
  Point across_{1, 0};
  Point down_{0, 1};
};

/// Turns drawing into quads and hands them to the renderer, one batch for each run of the same
/// texture and blend.
class Canvas {
 public:
  explicit Canvas(std::function<Renderer&()> renderer) : renderer_(std::move(renderer)) {}

  /// While it is not live, no picture is made and the renderer is left alone.
  void set_live(bool live) { live_ = live; }
  bool live() const { return live_; }
  /// Whether what is drawn now lands anywhere.
  bool open() const { return live_ && target_; }

  Sheet& screen() { return screen_; }
  Image read(Sheet& target, int width, int height);
  void update(Sheet& sheet, int x, int y, const Image& image);

  /// Puts rows of a picture, from `top` down, on the graphics card, in a texture of the picture's
  /// size that it makes the first time, when pictures are being made. A large sheet so goes up a
  /// part at a time, over several frames.
  void put_rows(std::shared_ptr<Texture>& texture, int width, int height, int top,
                const Image& rows);

  /// Gives the blend that was in use.
  Blend set_blend(Blend blend);
  void clear(Pixel color);
  void fill(const Point (&corners)[4], const Fill& fill, double alpha);
  /// Draws the pixels `source` of a sheet over `shape`.
  void blit(Sheet& sheet, Rect source, Rect shape, const Placement& placement, const Fill& fill,
            double alpha);

  /// Draws the sheet as blit does, torn into columns as Renderer::draw_torn says; false, with
  /// nothing drawn, when the renderer cannot.
  bool blit_torn(Sheet& sheet, Point place, std::span<const std::pair<int, int>> shifts,
                 int column_width);
  /// Draws the sheet as blit does, rearranged as Renderer::draw_rearranged says; false, with
  /// nothing drawn, when the renderer cannot or the sheet is the target.
  bool blit_rearranged(Sheet& sheet, Point place, const Rearrangement& moves);

  /// Begins to note what is drawn on the target, just cleared to `color`, until the target changes.
  /// The screen's own drawing is never noted.
  void note_layers(Pixel color);
  /// Copies what was drawn on the target since note_layers onto the screen. The screen's next
  /// clearing to the same colour keeps it, and what is then drawn there the same as was noted is
  /// not drawn again. At the first thing that differs, and at anything else that touches the
  /// screen or the pictures, the screen is cleared and given what matched, as if all had been
  /// drawn there.
  void share_layers_with_screen();
  /// How many times the screen has kept every layer that a capture gave it.
  long screens_shared() const { return screens_shared_; }

  /// Sends drawing to a sheet, in the sheet's own coordinates, for as long as it lives.
  class Targeting {
   public:
    Targeting(Canvas& canvas, Sheet& target);
    ~Targeting();

   private:
    Canvas& canvas_;
    Sheet* outer_target_;
    const View* outer_view_;
  };

  /// Takes coordinates as the room's, seen through a view, for as long as it lives. The view is
  /// copied, so a draw handler that moves it does not tear the picture.
  class Viewing {
   public:
    Viewing(Canvas& canvas, const View& view);
    ~Viewing();

   private:
    Canvas& canvas_;
    View view_;
    const View* outer_view_;
  };

 private:
  /// Draws the whole sheet, upright, by a pass of the renderer's own, given the target, the sheet
  /// and where its corners land.
  using WholeDrawing = std::function<bool(Texture&, Texture&, std::span<const Vertex, 4>)>;
  bool blit_whole(Sheet& sheet, Point place, const WholeDrawing& draw);
  Texture& upload(Sheet& sheet);
  void look_through(const View* view);
  void add_quad(const Point (&corners)[4], const std::shared_ptr<Texture>& texture, Rect texels,
                const Fill& fill, double alpha);
  void use_texture(const std::shared_ptr<Texture>& texture);
  void flush();
  /// Leaves the screen as if every noted batch that matched had been drawn there, and stops
  /// matching.
  void settle_screen();
  /// Before a picture on the card changes: what the screen was to be given from the noted batches
  /// may no longer be what they draw.
  void change_texture(const Texture* texture);

  std::function<Renderer&()> renderer_;
  bool live_ = false;
  Sheet screen_{screen_width, screen_height};
  Sheet* target_ = nullptr;
  const View* view_ = nullptr;
  Point view_center_;
  Placement to_target_;
  Blend blend_ = Blend::normal;
  std::shared_ptr<Texture> texture_;  // shared, since a surface may go before its batch is drawn
  std::vector<Vertex> batch_;

  // Layers under a capture, drawn once for the capture and the screen alike.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Blend blend;
    std::vector<Vertex> quads;
  };
  enum class Sharing { off, noting, lent, matching };
  Sharing sharing_ = Sharing::off;
  const Sheet* noted_target_ = nullptr;
  Pixel noted_clear_;
  std::vector<Batch> noted_;
  std::size_t matched_ = 0;
  bool changed_since_noted_ = false;  // a picture that the noted batches may draw from
  long screens_shared_ = 0;
};
