// What the game's own OpenGL calls beside SDL's need: to know that SDL draws with OpenGL, and to
// find its functions by name.
#pragma once

#include <string_view>

#include "platform/sdl.h"

/// Whether SDL draws with OpenGL, so that OpenGL may be called beside it.
inline bool draws_with_opengl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// Finds OpenGL's functions; `loaded` stays true while every one is found.
struct GlLoader {
  template <typename Function>
  void operator()(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    loaded &= function != nullptr;
  }

  bool loaded = true;
};
