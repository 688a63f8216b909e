#include "platform/sdl_renderer.h"

#include <malloc.h>

namespace {

struct SdlTexture : Texture {
  Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

SDL_Texture* handle_of(Texture& texture) { return static_cast<SdlTexture&>(texture).handle.get(); }

[[noreturn]] void fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

SDL_BlendMode blend_mode(Blend blend) {
  const auto scaled_source = [](SDL_BlendFactor color, SDL_BlendFactor alpha,
                                SDL_BlendFactor kept_alpha) {
    return SDL_ComposeCustomBlendMode(color, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD, alpha,
                                      kept_alpha, SDL_BLENDOPERATION_ADD);
  };
  switch (blend) {
    case Blend::normal: break;
    case Blend::additive: return SDL_BLENDMODE_ADD;
    case Blend::invert:
      return scaled_source(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO,
                           SDL_BLENDFACTOR_ONE);
    case Blend::dest_alpha:
      return scaled_source(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_DST_ALPHA,
                           SDL_BLENDFACTOR_ZERO);
  }
  return SDL_BLENDMODE_BLEND;
}

/// OpenGL without a graphics card takes and frees megabytes in every frame. Handing them back to
/// the system each time would double what a heavy frame costs.
void keep_freed_memory() {
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
}

}  // namespace

SdlRenderer::VideoSystem::VideoSystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to draw on");
}

SdlRenderer::SdlRenderer(const std::string& caption, Uint32 window_flags) {
  keep_freed_memory();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  window_.reset(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 screen_width, screen_height, window_flags));
  if (!window_) fail("Could not open a window");
  // SDL's software renderer cannot invert; OpenGL can, even with no graphics card.
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) fail("Could not start OpenGL");
  gl_flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  torn_ = TornColumns::make(renderer_.get());
  rearranged_ = RearrangedPixels::make(renderer_.get());
}

std::unique_ptr<Texture> SdlRenderer::make(int access, int width, int height) {
  auto texture = std::make_unique<SdlTexture>();
  texture->handle.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture->handle) fail("Could not make a texture");
  return texture;
}

std::unique_ptr<Texture> SdlRenderer::make_texture(const Image& image) {
  auto texture = make(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  update_texture(*texture, 0, 0, image);
  return texture;
}

void SdlRenderer::update_texture(Texture& texture, int x, int y, const Image& image) {
  const SDL_Rect area{x, y, image.width, image.height};
  SDL_UpdateTexture(handle_of(texture), &area, image.pixels.data(), image.width * sizeof(Pixel));
}

std::unique_ptr<Texture> SdlRenderer::make_unwritten(int width, int height) {
  return make(SDL_TEXTUREACCESS_STATIC, width, height);
}

std::unique_ptr<Texture> SdlRenderer::make_target(int width, int height) {
  auto texture = make(SDL_TEXTUREACCESS_TARGET, width, height);
  clear(*texture, {});
  return texture;
}

void SdlRenderer::aim_at(SDL_Texture* target) {
  if (SDL_GetRenderTarget(renderer_.get()) != target) SDL_SetRenderTarget(renderer_.get(), target);
}

void SdlRenderer::clear(Texture& target, Pixel pixel) {
  aim_at(handle_of(target));
  const auto [red, green, blue] = pixel.color;
  SDL_SetRenderDrawColor(renderer_.get(), red, green, blue, pixel.alpha);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::draw(Texture& target, Texture* texture, Blend blend,
                       std::span<const Vertex> quads) {
  const std::size_t index_count = quads.size() / 4 * 6;
  while (indices_.size() < index_count) {
    const int first = static_cast<int>(indices_.size() / 6 * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }

  aim_at(handle_of(target));
  if (texture) {
    SDL_SetTextureBlendMode(handle_of(*texture), blend_mode(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend_mode(blend));
  }
  const Vertex& first = quads.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture ? handle_of(*texture) : nullptr, &first.x,
                        sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                        sizeof(Vertex), &first.u, sizeof(Vertex), quads.size(), indices_.data(),
                        index_count, sizeof(int));

  // Without a graphics card, OpenGL fills in pixels on threads of its own, but only from the moment
  // that it is told to go on; until then the game waits at the end of the frame. Sent on every so
  // often, a heavy frame's first quads are filled in while the game still draws its last.
  constexpr std::size_t quads_sent_together = 500;
  quads_waiting_ += quads.size() / 4;
  if (quads_waiting_ >= quads_sent_together) go_on();
}

void SdlRenderer::go_on() {
  if (!gl_flush_) return;
  quads_waiting_ = 0;
  SDL_RenderFlush(renderer_.get());
  gl_flush_();
}

Image SdlRenderer::read(Texture& target, int width, int height) {
  aim_at(handle_of(target));
  Image image(width, height);
  const SDL_Rect area{0, 0, width, height};
  if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           width * sizeof(Pixel)) != 0) {
    fail("Could not read the picture back");
  }
  return image;
}

bool SdlRenderer::draw_torn(Texture& target, Texture& source, int width, int height,
                            std::span<const Vertex, 4> quad,
                            std::span<const std::pair<int, int>> shifts, int column_width) {
  if (!torn_) return false;
  aim_at(handle_of(target));
  if (!torn_->draw(handle_of(target), handle_of(source), width, height, quad, shifts,
                   column_width)) {
    return false;
  }
  // A whole screen of pixels: they are filled in while the game draws what lies above them.
  go_on();
  return true;
}

bool SdlRenderer::draw_rearranged(Texture& target, Texture& source, std::span<const Vertex, 4> quad,
                                  const Rearrangement& moves) {
  if (!rearranged_) return false;
  aim_at(handle_of(target));
  if (!rearranged_->draw(handle_of(target), handle_of(source), quad, moves)) return false;
  go_on();  // a whole screen of pixels, as a torn picture is
  return true;
}

bool SdlRenderer::copy(Texture& from, Texture& to, int width, int height) {
  // Drawn pixel for pixel, with no blending, the copy is exact. It is filled in with the rest of
  // the drawing, where copying it here would wait for what was drawn into `from` and then copy
  // on the game's own thread.
  aim_at(handle_of(to));
  SDL_SetTextureBlendMode(handle_of(from), SDL_BLENDMODE_NONE);
  const SDL_Rect area{0, 0, width, height};
  return SDL_RenderCopy(renderer_.get(), handle_of(from), &area, &area) == 0;
}

Rect SdlRenderer::picture_area(int width, int height) {
  const double scale = std::min(1.0 * width / screen_width, 1.0 * height / screen_height);
  const Point size{std::round(screen_width * scale), std::round(screen_height * scale)};
  return rect_at(std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x,
                 size.y);
}

void SdlRenderer::present(Texture& screen) {
  aim_at(nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const Rect area = picture_area(width, height);
  const SDL_Rect target(area.left, area.top, area.width(), area.height());

  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_SetTextureBlendMode(handle_of(screen), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_.get(), handle_of(screen), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}
