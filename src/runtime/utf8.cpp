/*
 * Walks UTF-8 by telling the bytes that start a character from those that continue one, and turns
 * numbers into text and back. Malformed text raises no error.
 */
#include "runtime/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

bool continues(char byte) { return (byte & 0xc0) == 0x80; }

/// The offset in bytes of the character at `index`, or the text's size.
std::size_t offset_of(std::string_view text, int index) {
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    // The index falls at each starting byte. In "é!", index 1 passes the two bytes of é and gives
    // offset 2.
    if (!continues(text[offset]) && index-- <= 0) return offset;
  }
  return text.size();
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string decoded;
  for (const unsigned char byte : text) {
    if (!continues(byte)) {
      // Strips the length marker: 0xc3 has two leading ones, so the mask is 0x1f and leaves 3; the
      // byte 0xa9 then makes it 0xe9, é.
      decoded.push_back(byte & (0x7f >> std::countl_one(byte)));
    } else if (!decoded.empty()) {
      decoded.back() = decoded.back() << 6 | (byte & 0x3f);
    }
  }
  return decoded;
}

int count_characters(std::string_view text) {
  return static_cast<int>(text.size() - std::ranges::count_if(text, continues));
}

std::string_view characters(std::string_view text, int first, int count) {
  const std::string_view rest = text.substr(offset_of(text, first));
  return rest.substr(0, offset_of(rest, count));
}

std::string number_text(double value) {
  const double whole = std::round(value);
  // Adding 0 turns a negative zero into a plain one.
  return std::abs(value - whole) < 1e-9 ? fmt::format("{:.0f}", whole + 0.0)
                                        : fmt::format("{:.2f}", value);
}

std::optional<double> parse_number(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(" \t") + 1;
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  // Text left over, as in "12px", is refused, and so are "inf" and "nan", which from_chars
  // accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}
