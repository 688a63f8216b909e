// Shared by the files that talk to SDL.
#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/platform.h"

/// Owns something that a C library made and that `free` releases.
template <auto free>
struct FreedBy {
  void operator()(auto* resource) const { free(resource); }
};
template <class T, auto free>
using Owned = std::unique_ptr<T, FreedBy<free>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Nothing when `surface` is null.
std::optional<Image> to_image(SdlSurface surface);
