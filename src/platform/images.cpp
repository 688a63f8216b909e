#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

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

namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

}  // namespace

std::optional<std::pair<int, int>> png_size(const std::string& file) {
  // The signature, then the header chunk: its length, its type, the width and the height.
  std::string start(png_signature.size() + 16, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(start.data(), std::ssize(start))) return std::nullopt;
  const std::string_view header = std::string_view(start).substr(png_signature.size());
  if (!start.starts_with(png_signature) || big_endian(header) != 13 ||
      header.substr(4, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = big_endian(header.substr(8));
  const std::uint32_t height = big_endian(header.substr(12));
  constexpr std::uint32_t largest = 1 << 30;
  if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
  return std::pair(static_cast<int>(width), static_cast<int>(height));
}

bool png_is_whole(const std::string& file) {
  // Every chunk, to the last, with the check sum that it carries.
  std::ifstream stream(file, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(stream)), {});
  std::string_view rest(content);
  if (!stream || !rest.starts_with(png_signature)) return false;
  rest.remove_prefix(png_signature.size());
  while (rest.size() >= 12) {
    const std::uint32_t length = big_endian(rest);
    if (length > rest.size() - 12) return false;
    const std::string_view typed = rest.substr(4, 4 + length);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    if (crc32(0, bytes, static_cast<uInt>(typed.size())) != big_endian(rest.substr(8 + length))) {
      return false;
    }
    rest.remove_prefix(12 + length);
    if (typed.starts_with("IEND")) return rest.empty();
  }
  return false;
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
