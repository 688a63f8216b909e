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
  // Each row is kept as its difference from the row above, which a picture of the screen, with its
  // plain stretches, packs well; and it is packed quickly, since the game waits for it.
  constexpr char up = 2;
  const std::size_t row_bytes = image.width * sizeof(Pixel);
  const auto* pixels = reinterpret_cast<const unsigned char*>(image.pixels.data());
  std::string rows((row_bytes + 1) * image.height, up);
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    const unsigned char* row = pixels + y * row_bytes;
    char* out = rows.data() + y * (row_bytes + 1) + 1;
    for (std::size_t i = 0; i < row_bytes; ++i) {
      out[i] = static_cast<char>(y == 0 ? row[i] : row[i] - row[i - row_bytes]);
    }
  }
  uLongf packed_size = compressBound(rows.size());
  std::string packed(packed_size, '\0');
  constexpr int quick = 3;
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                reinterpret_cast<const Bytef*>(rows.data()), rows.size(), quick) != Z_OK) {
    throw std::runtime_error("Could not encode a picture");
  }
  packed.resize(packed_size);

  std::string png(png_signature);
  const auto add_number = [](std::string& to, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) to.push_back(static_cast<char>(number >> shift));
  };
  const auto add_chunk = [&](std::string_view type, std::string_view content) {
    add_number(png, static_cast<std::uint32_t>(content.size()));
    const std::size_t typed = png.size();
    png.append(type).append(content);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + typed);
    add_number(png, crc32(0, bytes, static_cast<uInt>(png.size() - typed)));
  };
  std::string header;
  add_number(header, image.width);
  add_number(header, image.height);
  // Eight bits a channel, red, green, blue and alpha; deflated, filtered by rows, not interlaced.
  header.append({8, 6, 0, 0, 0});
  add_chunk("IHDR", header);
  add_chunk("IDAT", packed);
  add_chunk("IEND", "");
  return png;
}
