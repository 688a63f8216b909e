/*
 * Decodes OGG files into 16-bit samples through vorbisfile and turns its failures into a
 * FatalError that names the file. The constructor checks the file and takes its format and length;
 * after that, seek and read move one shared position through it. ogg_seconds opens a reader just
 * to measure a file.
 */
#include "platform/ogg_reader.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

#include "runtime/platform.h"
#include "runtime/session.h"

namespace {

/// Whether the file's last page is marked as the end of its stream. The decoder takes a file that
/// was cut short for a shorter sound.
bool is_complete(const std::string& file) {
  constexpr std::streamoff longest_page = 65307;
  constexpr std::size_t flags_offset = 5;
  constexpr char end_of_stream = 4;

  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  // Opened at its end, the stream tells the file's size, so that a file of 4000 bytes is read from
  // its start and not from before it.
  stream.seekg(-std::min<std::streamoff>(stream.tellg(), longest_page), std::ios::end);
  const std::string tail(std::istreambuf_iterator<char>(stream), {});
  const std::size_t page = tail.rfind("OggS");
  return page != tail.npos && page + flags_offset < tail.size() &&
         (tail[page + flags_offset] & end_of_stream);
}

}  // namespace

OggReader::OggReader(std::string file) : file_(std::move(file)) {
  if (ov_fopen(file_.c_str(), &stream_) != 0) fail();
  channels_ = ov_info(&stream_, -1)->channels;
  rate_ = ov_info(&stream_, -1)->rate;
  length_ = ov_pcm_total(&stream_, -1);
  if (channels_ > 2 || length_ <= 0 || !is_complete(file_)) {
    // A destructor does not run when its constructor throws, so the decoder is released by hand.
    ov_clear(&stream_);
    fail();
  }
}

void OggReader::fail() const { throw FatalError("A sound file is missing or damaged: " + file_); }

void OggReader::seek(long sample) {
  if (ov_pcm_seek(&stream_, std::clamp(sample, 0L, length_)) != 0) fail();
}

std::vector<std::int16_t> OggReader::read(long count) {
  std::vector<std::int16_t> samples(count * channels_);
  std::size_t filled = 0;
  // One call of ov_read may give less than was asked for, so it is repeated until the vector is
  // full or the file ends.
  while (filled < samples.size()) {
    const long bytes = ov_read(&stream_, reinterpret_cast<char*>(&samples[filled]),
                               (samples.size() - filled) * sizeof(std::int16_t),
                               std::endian::native == std::endian::big, 2, 1, nullptr);
    if (bytes < 0) fail();
    if (bytes == 0) break;
    filled += bytes / sizeof(std::int16_t);
  }
  samples.resize(filled);
  return samples;
}

std::optional<double> ogg_seconds(const std::string& file) {
  try {
    const OggReader reader(file);
    return static_cast<double>(reader.length()) / reader.rate();
  } catch (const FatalError&) {
    return std::nullopt;
  }
}
