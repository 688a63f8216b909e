/*
 * Sums up a file as its CRC-32 in eight hex digits and its size in bytes, read a mebibyte at a
 * time, or gives nothing when it cannot be opened or read.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

#include "runtime/platform.h"

std::optional<std::string> file_digest(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::vector<Bytef> buffer(1 << 20);
  uLong check = crc32(0, nullptr, 0);
  long long size = 0;
  for (;;) {
    const ssize_t got = read(descriptor, buffer.data(), buffer.size());
    // A signal may interrupt the read before it gets anything, which is no failure.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(descriptor);
      if (got < 0) return std::nullopt;
      break;
    }
    check = crc32(check, buffer.data(), static_cast<uInt>(got));
    size += got;
  }
  return fmt::format("{:08x} {}", check, size);
}
