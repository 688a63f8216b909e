// Text is UTF-8 and is counted in characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::u32string decode_utf8(std::string_view text);
int count_characters(std::string_view text);

/// `count` characters of `text`, from the one at index `first`; fewer where the text ends.
std::string_view characters(std::string_view text, int first, int count);

/// A whole value without a decimal point, any other with two decimals.
std::string number_text(double value);

/// The finite number that `text` spells, blanks around it aside.
std::optional<double> parse_number(std::string_view text);
