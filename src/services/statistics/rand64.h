#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace Tavix::Statistics {

/// Marsaglia's 64-bit xorshift generator.
class Rand64 {
 public:
  /// A seed of 0, on which the generator would stick, is replaced by the wall clock.
  explicit Rand64(uint64_t seed = 0);

  void Update();
  double NextDouble();  ///< From 0 up to, but never, 1.

  template <std::integral T>
  T Range(T min, T maxExclusive) {
    if (maxExclusive <= min) throw std::invalid_argument("Rand64.Range() : the range is empty");
    Update();
    const auto first = static_cast<uint64_t>(min);
    return static_cast<T>(first + x % (static_cast<uint64_t>(maxExclusive) - first));
  }

  /// Logs the mean and the spread of many draws.
  void Test();

 private:
  uint64_t x;
};

}  // namespace Tavix::Statistics
