// A picture with its pixels moved about and tinted, drawn by OpenGL in one pass straight from the
// texture it is in, with a map of the moves beside it.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/gl_pass.h"

class RearrangedPixels {
 public:
  /// Null when OpenGL cannot run the shader.
  static std::unique_ptr<RearrangedPixels> make(SDL_Renderer* renderer);

  /// Draws `source` over the quad's two triangles on `target`, SDL's current target, as SDL would,
  /// but with its pixels moved and tinted as `moves` says. False, with nothing drawn, when it
  /// cannot be.
  bool draw(SDL_Texture* target, SDL_Texture* source, std::span<const Vertex, 4> quad,
            const Rearrangement& moves);

 private:
  RearrangedPixels(SDL_Renderer* renderer, std::unique_ptr<GlPass> pass);

  /// The moves on the card, in textures of their own.
  struct Moves {
    Owned<SDL_Texture, SDL_DestroyTexture> map, tints;
    int width = 0, height = 0, tint_rows = 0;
  };
  /// Puts the moves on the card; false when it cannot.
  bool upload(Moves& at, const Rearrangement& moves);

  SDL_Renderer* renderer_;
  std::unique_ptr<GlPass> pass_;
  GLint source_, map_, tints_, size_;
  // By turns: OpenGL would rather wait than change a picture that is still to be drawn.
  std::array<Moves, 2> moves_;
  std::size_t next_ = 0;
};
