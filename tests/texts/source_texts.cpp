/*
 * Cuts C++ sources into string literals and marks those meant for the player. source_literals()
 * gives each file under src/ to a Scanner of its own, which walks the code from front to back and
 * gathers literals until a semicolon. Only then are they marked, since the mark depends on the
 * whole statement: whether it throws and whether a literal in it is Chinese.
 */
#include "texts/source_texts.h"

#include <algorithm>
#include <filesystem>

#include "runtime/files.h"
#include "runtime/utf8.h"

namespace {

bool has_english(const std::string& text) {
  const bool names_a_cue = text.starts_with('#');
  return !names_a_cue && std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

/// Reads one file, statement by statement.
class Scanner {
 public:
  Scanner(std::string name, std::string code) : name_(std::move(name)), code_(std::move(code)) {}

  void add_literals_to(std::vector<Literal>& all) {
    while (at_ < code_.size()) {
      // A skipped comment leaves continued_ alone, so two literals with a comment between them
      // still join.
      if (ahead("//") || ahead("#include")) {
        at_ = code_.find('\n', at_);
      } else if (ahead("/*")) {
        at_ = code_.find("*/", at_) + 2;
      } else if (ahead("\"")) {
        read_string();
      } else if (ahead("'") && !std::isdigit(code_[at_ - 1])) {
        // A character such as ';' or '"' is read and dropped, or it would end the statement or
        // open a string. A quote after a digit, as in 1'000, only separates digits.
        read_quoted();
      } else {
        thrown_ |= ahead("throw ");
        continued_ &= std::isspace(code_[at_]) != 0;
        if (code_[at_++] == ';') end_statement(all);
      }
    }
  }

 private:
  bool ahead(std::string_view word) const { return code_.compare(at_, word.size(), word) == 0; }

  std::string read_quoted() {
    const char quote = code_[at_++];
    std::string text;
    // An escaped quote is appended without being compared, so it does not end the text. at()
    // throws if the closing quote is missing.
    for (char letter; (letter = code_.at(at_++)) != quote; text += letter) {
      if (letter != '\\') continue;
      letter = code_.at(at_++);
      letter = letter == 'n' ? '\n' : letter == 'r' ? '\r' : letter == 't' ? '\t' : letter;
    }
    return text;
  }

  void read_string() {
    const auto line = 1 + std::count(code_.begin(), code_.begin() + at_, '\n');
    if (!continued_)
      statement_.push_back({.text = {}, .where = name_ + ":" + std::to_string(line)});
    statement_.back().text += read_quoted();
    continued_ = true;
  }

  void end_statement(std::vector<Literal>& all) {
    // With tr("IT'S", "是") both literals are marked: the second is Chinese, and the first has
    // letters beside it.
    const bool speaks = !thrown_ && std::ranges::any_of(statement_, has_chinese, &Literal::text);
    for (Literal& literal : statement_) {
      literal.for_the_player = speaks && (has_chinese(literal.text) || has_english(literal.text));
      all.push_back(std::move(literal));
    }
    statement_.clear();
    thrown_ = false;
  }

  std::string name_;
  std::string code_;
  std::size_t at_ = 0;
  std::vector<Literal> statement_;
  bool continued_ = false;  // nothing but blanks since the last literal
  bool thrown_ = false;
};

}  // namespace

std::vector<Literal> source_literals() {
  const std::filesystem::path root = SOURCE_FOLDER;
  std::vector<Literal> all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    if (!entry.is_regular_file()) continue;
    Scanner(entry.path().lexically_relative(root), read_file(entry.path()).value())
        .add_literals_to(all);
  }
  for (Literal& literal : all) literal.for_the_player &= !literal.where.starts_with("src/runtime/");
  return all;
}

bool has_chinese(const std::string& text) {
  return std::ranges::any_of(decode_utf8(text), [](char32_t letter) { return letter >= 0x2e80; });
}
