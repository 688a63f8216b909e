#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/sdl.h"

static_assert(sizeof(Pixel) == 4, "a Pixel is laid out as SDL_PIXELFORMAT_RGBA32");

std::optional<Image> to_image(SdlSurface surface) {
  if (!surface) return std::nullopt;
  // A large sheet is already in this form, and a converted copy of it would be one more at once.
  const SdlSurface rgba =
      surface->format->format == SDL_PIXELFORMAT_RGBA32
          ? std::move(surface)
          : SdlSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < image.height && image.width > 0; ++y) {
    std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                image.width * sizeof(Pixel));
  }
  return image;
}

bool png_is_whole(const std::string& file) {
  constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
  constexpr std::string_view last_chunk{"\0\0\0\0IEND\xae\x42\x60\x82", 12};
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream.tellg();
  if (!stream || size < std::ssize(signature) + std::ssize(last_chunk)) return false;
  std::string start(signature.size(), '\0');
  std::string end(last_chunk.size(), '\0');
  stream.seekg(0).read(start.data(), std::ssize(start));
  stream.seekg(-std::ssize(end), std::ios::end).read(end.data(), std::ssize(end));
  return stream && start == signature && end == last_chunk;
}

std::optional<Image> read_png(const std::string& file) {
  // The decoder would complain of a damaged file on stderr, beside the game's own message.
  if (!png_is_whole(file)) return std::nullopt;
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
