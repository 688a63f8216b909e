/*
 * Builds the entries of a script and finds them by number or by mark. Marks take no number, and
 * entry_at() and number_at() must agree on that, or the director would resume at the wrong entry.
 */
#include "battle/script.h"

#include "battle/director.h"
#include "battle/turns.h"
#include "core/language.h"

namespace {

Cue hand_over_cue(std::string word, std::function<void()> extras, void (*hand_over)()) {
  return waiting_cue(std::move(word), [extras = std::move(extras), hand_over] {
    // The rewind comes before the extras, so they may still choose another entry; the hand-over
    // comes last.
    director().sentence_cnt = 0;
    if (extras) extras();
    hand_over();
  });
}

}  // namespace

Speech line(int face, std::string english, std::string chinese, int hold) {
  return {face, tr(std::move(english), std::move(chinese)), hold};
}

// Keeps the address, so the Mark must outlive the row.
MarkedPlace mark(const Mark& place) { return {&place}; }

const Entry* entry_at(const Row& row, int number) {
  for (const Entry& entry : row) {
    if (std::holds_alternative<MarkedPlace>(entry)) continue;
    // In a row of mark, line, mark, cue, number 1 is the cue.
    if (number-- == 0) return &entry;
  }
  return nullptr;
}

std::optional<int> number_at(const Row& row, const Mark& place) {
  int number = 0;
  for (const Entry& entry : row) {
    const auto* marked = std::get_if<MarkedPlace>(&entry);
    if (!marked) ++number;
    // Compared by address, so an equal name is not enough. A mark at the row's end gives a number
    // for which entry_at() returns null.
    if (marked && marked->mark == &place) return number;
  }
  return std::nullopt;
}

Cue cue(std::string word, int next_in, std::function<void()> effect) {
  return {std::move(word), next_in, std::move(effect)};
}

Cue waiting_cue(std::string word, std::function<void()> effect) {
  return cue(std::move(word), 0, std::move(effect));
}

Cue my_turn_cue(std::function<void()> extras) {
  return hand_over_cue("#s", std::move(extras), my_turn);
}

Cue enemy_turn_cue(std::function<void()> extras) {
  return hand_over_cue("#c", std::move(extras), enemy_turn);
}
