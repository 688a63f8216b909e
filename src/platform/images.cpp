#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/sdl.h"

static_assert(sizeof(Pixel) == 4, "a Pixel is laid out as SDL_PIXELFORMAT_RGBA32");

std::optional<Image> to_image(SdlSurface surface) {
  if (!surface) return std::nullopt;
  const SdlSurface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < image.height && image.width > 0; ++y) {
    std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                image.width * sizeof(Pixel));
  }
  return image;
}

std::optional<Image> read_png(const std::string& file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  return stream ? to_image(SdlSurface(IMG_LoadPNG_RW(stream.get()))) : std::nullopt;
}

std::string encode_png(const Image& image) {
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
      image.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  // Even a picture that does not compress at all fits in this.
  std::string bytes(2 * image.pixels.size() * sizeof(Pixel) + 1024, '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), bytes.size()));
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("Could not encode a picture: ") + SDL_GetError());
  }
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}
