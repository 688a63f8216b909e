#pragma once

#include <cstdint>
#include <initializer_list>

/// A small generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// From 0 up to, but never, 1.
  double unit();

 private:
  std::uint64_t state_;
};

/// From `low` up to, but never, `high`.
double random_real(double low, double high);

/// From `low` to `high`, both included.
int random_int(int low, int high);

template <class T>
T choose(std::initializer_list<T> values) {
  return values.begin()[random_int(0, static_cast<int>(values.size()) - 1)];
}
