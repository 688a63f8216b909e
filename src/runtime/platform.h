// What the runtime needs of the machine. src/platform provides it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/color.h"
#include "runtime/draw.h"

struct Pixel {
  Color color;
  std::uint8_t alpha = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(width * height) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Nothing when the file is missing or damaged.
std::optional<Image> read_png(const std::string& file);
/// The width and height that the file's header gives, without decoding it.
std::optional<std::pair<int, int>> png_size(const std::string& file);
std::string encode_png(const Image& image);
std::optional<double> ogg_seconds(const std::string& file);

/// The file's CRC-32 in hexadecimal, a blank and its size in bytes; nothing when it cannot be read.
std::optional<std::string> file_digest(const std::string& file);

/// Whether the file is there and every chunk of it whole, without decoding it. A file cut short,
/// written over with something else or damaged anywhere is not.
bool png_is_whole(const std::string& file);

struct Glyph {
  Image image;  // white; as wide as it is drawn, and may be empty
  int advance = 0;
  int ascent = 0;  // from the image's top to the baseline
};

class Typeface {
 public:
  virtual ~Typeface() = default;
  virtual std::optional<Glyph> render(char32_t character) = 0;
};
/// Null when the file is missing or damaged.
std::unique_ptr<Typeface> open_typeface(const std::string& file, int face, int size);

class Texture {
 public:
  virtual ~Texture() = default;
};

struct Vertex {
  float x, y;
  Pixel color;
  float u, v;  // 0 to 1 across the texture

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// A picture's pixels moved about and tinted, as Renderer::draw_rearranged draws them. `map` is as
/// large as the picture. Each of its pixels that names a tint (see `entry`) shows a pixel of the
/// picture, tinted by that one of `tints`: each channel times the tint's plus one, over 256,
/// rounded down. The others show nothing.
struct Rearrangement {
  /// How far a pixel may come from, across and down.
  static constexpr int farthest = 127;
  static constexpr std::size_t most_tints = 65535;

  /// What a pixel of the map says: that it shows the picture's pixel `across` to its right and
  /// `down` below it, tinted by `tints[tint]`.
  static Pixel entry(int across, int down, std::size_t tint) {
    const auto byte = [](auto value) { return static_cast<std::uint8_t>(value); };
    return {{byte(across + 128), byte(down + 128), byte((tint + 1) & 0xff)}, byte((tint + 1) >> 8)};
  }

  Image map;
  std::vector<Color> tints;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::unique_ptr<Texture> make_texture(const Image& image) = 0;
  virtual void update_texture(Texture& texture, int x, int y, const Image& image) = 0;
  /// A texture that can be drawn into.
  virtual std::unique_ptr<Texture> make_target(int width, int height) = 0;
  /// A texture whose pixels are all to be written with update_texture before it is drawn.
  virtual std::unique_ptr<Texture> make_unwritten(int width, int height) = 0;

  virtual void clear(Texture& target, Pixel color) = 0;
  /// Draws quads, four corners each in order around; plain ones when `texture` is null.
  virtual void draw(Texture& target, Texture* texture, Blend blend,
                    std::span<const Vertex> quads) = 0;
  virtual Image read(Texture& target, int width, int height) = 0;
  /// Draws a quad of `source`, `width` by `height` pixels, as if that picture had first been torn
  /// into columns `column_width` pixels wide, each moved by its shift in whole pixels and later
  /// ones over earlier ones. False, with nothing drawn, when the renderer cannot.
  virtual bool draw_torn(Texture& /*target*/, Texture& /*source*/, int /*width*/, int /*height*/,
                         std::span<const Vertex, 4> /*quad*/,
                         std::span<const std::pair<int, int>> /*shifts*/, int /*column_width*/) {
    return false;
  }
  /// Draws a quad of `source`, whose picture is as large as `moves.map`, with its pixels moved and
  /// tinted as `moves` says. False, with nothing drawn, when the renderer cannot.
  virtual bool draw_rearranged(Texture& /*target*/, Texture& /*source*/,
                               std::span<const Vertex, 4> /*quad*/,
                               const Rearrangement& /*moves*/) {
    return false;
  }
  /// Copies the pixels of one target onto another of the same size, exactly. False, with nothing
  /// copied, when the renderer cannot.
  virtual bool copy(Texture& /*from*/, Texture& /*to*/, int /*width*/, int /*height*/) {
    return false;
  }
};

/// One copy of a sound on the sound card. It stops when this goes.
class Playback {
 public:
  virtual ~Playback() = default;

  virtual void set_gain(double gain) = 0;
  virtual void set_pitch(double pitch) = 0;
  virtual void set_paused(bool paused) = 0;
  virtual void seek(double seconds) = 0;
  /// Keeps it fed. Gives its position in seconds, or nothing once it has played to its end.
  virtual std::optional<double> update() = 0;
};

class SoundCard {
 public:
  virtual ~SoundCard() = default;

  struct Request {
    std::string file;
    bool streamed;
    bool looped;
    double gain, pitch, position;
  };
  /// Null when every voice is taken. A damaged file is a fatal error.
  virtual std::unique_ptr<Playback> play(const Request& request) = 0;
  /// False once it has been unplugged.
  virtual bool connected() const = 0;
};
