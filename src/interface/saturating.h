#pragma once

// Arithmetic for the economy's counts, which stop at the ends of their range and never wrap.

#include <concepts>
#include <limits>

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, T b) {
  T product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The whole part of a count: 0 for what is negative or not a number.
template <std::signed_integral T>
constexpr T WholeCount(double value) {
  if (!(value > 0)) return 0;
  return value < static_cast<double>(std::numeric_limits<T>::max()) ? static_cast<T>(value)
                                                                    : std::numeric_limits<T>::max();
}
