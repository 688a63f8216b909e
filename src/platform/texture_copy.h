// One target texture's pixels copied onto another's by OpenGL, with nothing drawn.
#pragma once

#include <memory>

#include "platform/sdl.h"

class TextureCopy {
 public:
  /// Null when OpenGL cannot copy between textures.
  static std::unique_ptr<TextureCopy> make(SDL_Renderer* renderer);

  /// Copies the top-left `width` by `height` pixels; false, with nothing copied, when it cannot.
  bool copy(SDL_Texture* from, SDL_Texture* to, int width, int height);

  struct Gl;
  explicit TextureCopy(std::unique_ptr<Gl> gl);
  ~TextureCopy();

 private:
  std::unique_ptr<Gl> gl_;
};
