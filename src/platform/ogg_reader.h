#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string>
#include <vector>

/// Decodes an OGG file a piece at a time. A missing or damaged file is a fatal error.
class OggReader {
 public:
  explicit OggReader(std::string file);
  ~OggReader() { ov_clear(&stream_); }
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  /// In samples of one channel, as are all counts here.
  long length() const { return length_; }

  void seek(long sample);
  /// Interleaved; shorter than asked for only where the file ends.
  std::vector<std::int16_t> read(long count);

 private:
  [[noreturn]] void fail() const;

  std::string file_;
  OggVorbis_File stream_{};
  int channels_ = 0;
  int rate_ = 0;
  long length_ = 0;
};
