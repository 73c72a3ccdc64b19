#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Short texts for large counts: 9,999, then 10.0K up to 999T, then 1.00ab and on. Separators follow the locale.
class NumberFormatter {
 public:
  static constexpr std::array<std::string_view, 5> BaseUnits{"", "K", "M", "B", "T"};

  /// "0" for a value that is negative or not finite.
  static std::string Format(double value);
  static std::string Format(int value) { return Format(static_cast<double>(value)); }
  static std::string Format(int64_t value) { return Format(static_cast<double>(value)); }

  /// 1 is "ab", 25 "az", 26 "ba".
  static std::string GenerateAlphaUnit(int index);
  /// Three significant digits: rounded below 100, cut off from there.
  static std::string FormatWithPrecision(double value, std::string_view unit);

  /// Every digit, in groups of three.
  static std::string Grouped(int64_t value);
  /// With that many decimals; a half rounds away from zero.
  static std::string Fixed(double value, int decimals);
};
