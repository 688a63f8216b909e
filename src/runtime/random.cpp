/*
 * Turns a stepping 64-bit state into fractions below 1, and stretches those over real and whole
 * ranges.
 */
#include "runtime/random.h"

#include "runtime/engine.h"
#include "runtime/tally.h"

double Random::unit() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 53 bits are as many as a double holds exactly.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double random_real(double low, double high) {
  ++detail::tally.draws;
  return low + (high - low) * engine().random.unit();
}

int random_int(int low, int high) {
  const auto [least, most] = std::minmax(low, high);
  // For 1 to 6 this truncates 0 up to 6 into 0 to 5, then adds 1.
  return least + static_cast<int>(random_real(0, most - least + 1));
}
