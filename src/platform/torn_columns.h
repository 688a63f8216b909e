// A picture torn into columns, drawn by OpenGL in one pass straight from the texture it is in.
#pragma once

#include <memory>
#include <span>

#include "platform/gl_pass.h"

class TornColumns {
 public:
  /// Null when OpenGL cannot run the shader.
  static std::unique_ptr<TornColumns> make(SDL_Renderer* renderer);

  /// Draws `source` over the quad's two triangles on `target`, SDL's current target, as SDL would,
  /// but with each `column_width` pixels wide column of it moved by its shift. False, with nothing
  /// drawn, when it cannot be.
  bool draw(SDL_Texture* target, SDL_Texture* source, int width, int height,
            std::span<const Vertex, 4> quad, std::span<const std::pair<int, int>> shifts,
            int column_width);

 private:
  explicit TornColumns(std::unique_ptr<GlPass> pass);

  std::unique_ptr<GlPass> pass_;
  GLint source_, size_, spans_, candidates_;
};
