/*
 * Times two stress scenes drawn straight through SDL, on the game's renderer but with textures of
 * their own. Each scene gathers its quads in one shared batch, draws the batch once per texture,
 * and reads a pixel back so that the clock stops only when the picture is done. Frames land on an
 * offscreen texture, from which the last picture can be read. Bullets and the random sequence
 * carry over from frame to frame. The renderer is left aimed at that texture, so whoever draws
 * next must set a target.
 */
#include "platform/bare_scenes.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/sdl_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Must come straight after the failed call, before another SDL call can replace the error text.
[[noreturn]] void fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

SDL_Texture* texture_of(SDL_Renderer* renderer, const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) fail("Could not make a texture");
  // The row length is given in bytes, hence the size of a pixel times the width.
  if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * sizeof(Pixel)) != 0)
    fail("Could not fill a texture");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* target_of(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_TARGET, screen_width, screen_height);
  if (!texture) fail("Could not make a texture to draw on");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

/// Quads laid out for SDL_RenderGeometry, four corners and six indices each.
class Quads {
 public:
  void clear() {
    corners_.clear();
    indices_.clear();
  }

  /// `texels` are 0 to 1 across the texture.
  void add(Rect shape, Rect texels, SDL_Color color) {
    // Indices count from the batch's first corner, so the second quad starts at 4 and adds 4, 5,
    // 6, 4, 6, 7: two triangles that share a diagonal.
    const int first = static_cast<int>(corners_.size());
    const auto corner = [&](double x, double y, double u, double v) {
      corners_.push_back({{static_cast<float>(x), static_cast<float>(y)},
                          color,
                          {static_cast<float>(u), static_cast<float>(v)}});
    };
    corner(shape.left, shape.top, texels.left, texels.top);
    corner(shape.right, shape.top, texels.right, texels.top);
    corner(shape.right, shape.bottom, texels.right, texels.bottom);
    corner(shape.left, shape.bottom, texels.left, texels.bottom);
    for (const int at : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + at);
  }

  /// SDL refuses the whole batch for one corner out of bounds, so every call is checked: a floor
  /// that drew nothing would pass anything.
  void draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    if (SDL_RenderGeometry(renderer, texture, corners_.data(), static_cast<int>(corners_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
      fail("Could not draw the floor's quads");
    }
  }

 private:
  std::vector<SDL_Vertex> corners_;
  std::vector<int> indices_;
};

/// Where a bare sprite lands with its origin on `place`, and what of its sheet it shows.
std::pair<Rect, Rect> placed(const BareSprite& sprite, Point place) {
  // Rounds the place to a whole pixel before taking off the origin: a place at 100.5 with an
  // origin of 8 puts the left edge at 101 - 8 = 93.
  const Point corner{std::floor(place.x + 0.5) - sprite.origin.x,
                     std::floor(place.y + 0.5) - sprite.origin.y};
  const Rect& t = sprite.texels;
  const double width = sprite.sheet.width;
  const double height = sprite.sheet.height;
  return {rect_at(corner.x, corner.y, sprite.size.x, sprite.size.y),
          {t.left / width, t.top / height, t.right / width, t.bottom / height}};
}

}  // namespace

// The renderer is borrowed, while the four textures are owned and destroyed with this struct, so
// it must go before the renderer does.
struct BareScenes::Textures {
  SDL_Renderer* renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> screen, capture, bullet, target;
  Quads quads;

  /// Clears the floor's own screen and aims at it.
  void begin_frame() {
    aim_at(screen.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }

  void aim_at(SDL_Texture* texture) {
    if (SDL_SetRenderTarget(renderer, texture) != 0) fail("Could not draw on the floor's target");
  }

  /// Waits, as the game's timed frames do, until the renderer has finished the picture.
  void finish() { read(1, 1); }

  // SDL reads from the current target, so the floor's screen is aimed at first. The read cannot
  // return before the drawing queued ahead of it is done, which is what finish() relies on.
  Image read(int width, int height) {
    aim_at(screen.get());
    Image image(width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             width * sizeof(Pixel)) != 0) {
      fail("Could not read the floor's picture back");
    }
    return image;
  }
};

BareScenes::BareScenes(Renderer& renderer, const BareSprite& bullet, const BareSprite& target)
    : textures_(std::make_unique<Textures>()), bullet_(bullet), target_(target) {
  // A renderer of another kind makes this cast throw std::bad_cast.
  SDL_Renderer* sdl = dynamic_cast<SdlRenderer&>(renderer).sdl_renderer();
  textures_->renderer = sdl;
  textures_->screen.reset(target_of(sdl));
  textures_->capture.reset(target_of(sdl));
  textures_->bullet.reset(texture_of(sdl, bullet.sheet));
  textures_->target.reset(texture_of(sdl, target.sheet));
}

// Defined here because the header only declares Textures, and the unique_ptr needs the whole type
// to delete it.
BareScenes::~BareScenes() = default;

double BareScenes::bullets_frame(int count) {
  constexpr double speed = 4;
  const auto toward = [&](Point from, Point to) {
    const Point way = to - from;
    const double length = std::hypot(way.x, way.y);
    // A bullet exactly on its goal has no direction, and dividing by its zero length would spoil
    // its speed, so it goes right instead.
    return length > 0 ? way * (speed / length) : Point{speed, 0};
  };
  std::uniform_real_distribution<double> across(0, screen_width);
  std::uniform_real_distribution<double> down(0, screen_height);
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
  // Bullets are only added or cut to reach the count, and those that stay keep their course. This
  // happens before the clock starts, so it is not timed.
  while (static_cast<int>(bullets_.size()) < count) {
    const double heading = angle(random_);
    bullets_.push_back(
        {{across(random_), down(random_)}, {speed * std::cos(heading), speed * std::sin(heading)}});
  }
  bullets_.resize(count);

  const auto start = Clock::now();
  Textures& t = *textures_;
  t.begin_frame();
  t.quads.clear();
  for (Bullet& bullet : bullets_) {
    // Only the course changes here: a bullet found outside is aimed at the middle and comes back
    // at 4 pixels a frame.
    if (!whole_screen.contains(bullet.place)) bullet.speed = toward(bullet.place, screen_center);
    bullet.place = bullet.place + bullet.speed;
    const auto [shape, texels] = placed(bullet_, bullet.place);
    t.quads.add(shape, texels, {255, 255, 255, 255});
  }
  t.quads.draw(t.renderer, t.bullet.get());
  // The target has a texture of its own, so it needs a second batch. Without this, the bullets
  // would be drawn again with the wrong picture.
  t.quads.clear();
  const auto [shape, texels] = placed(target_, screen_center);
  t.quads.add(shape, texels, {255, 255, 255, 255});
  t.quads.draw(t.renderer, t.target.get());
  t.finish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double BareScenes::capture_frame() {
  constexpr int columns = 20;
  constexpr int rows = 225;
  constexpr double width = 32;
  constexpr double height = 2;
  std::uniform_real_distribution<double> shift(-5, 5);

  const auto start = Clock::now();
  Textures& t = *textures_;
  t.aim_at(t.capture.get());
  SDL_SetRenderDrawColor(t.renderer, 0, 0, 0, 255);
  SDL_RenderClear(t.renderer);

  // Moves the target from the capture to the screen, since a texture cannot be drawn from while it
  // is being drawn on.
  t.begin_frame();
  t.quads.clear();
  for (int strip = 0; strip < columns * rows; ++strip) {
    // Strips run along the rows: strip 21 is in column 1 of row 1, at 32 across and 2 down. The
    // whole grid covers 640 × 450 pixels.
    const Rect part = rect_at(strip % columns * width, strip / columns * height, width, height);
    const Rect texels{part.left / screen_width, part.top / screen_height, part.right / screen_width,
                      part.bottom / screen_height};
    const auto tint = static_cast<Uint8>(strip % 256);
    // Only the drawn place is shifted. The texels stay those of the strip's own place in the
    // capture.
    t.quads.add(rect_at(part.left + shift(random_), part.top, width, height), texels,
                {tint, static_cast<Uint8>(255 - tint), 200, 255});
  }
  t.quads.draw(t.renderer, t.capture.get());
  t.finish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Image BareScenes::picture() { return textures_->read(screen_width, screen_height); }
