/*
 * Shortens a count by dividing it below 1000, with the number of divisions choosing the unit, and
 * puts in the locale's separators once the digits are set.
 */
#include "interface/number_formatter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/device.h"

std::string NumberFormatter::Format(double value) {
  if (!std::isfinite(value) || value < 0) return "0";
  if (value < 10000) return Grouped(static_cast<int64_t>(value));

  int thousands = 0;
  // 1,234,567 is divided twice, to 1.234567, and gives 1.23M. 1e15 is divided five times, one past
  // the T at index 4, so pastLastUnit is 1 and the unit is ab.
  for (; value >= 1000; value /= 1000) ++thousands;
  const int pastLastUnit = thousands - static_cast<int>(BaseUnits.size() - 1);
  return pastLastUnit > 0 ? FormatWithPrecision(value, GenerateAlphaUnit(pastLastUnit))
                          : FormatWithPrecision(value, BaseUnits[thousands]);
}

std::string NumberFormatter::GenerateAlphaUnit(int index) {
  return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

std::string NumberFormatter::FormatWithPrecision(double value, std::string_view unit) {
  // Cutting off keeps 999.9 at 999; rounding would show 1000 with a unit that is one too small.
  std::string mantissa = value >= 100 ? Fixed(std::floor(value), 0) : Fixed(value, value >= 10 ? 1 : 2);
  return mantissa.append(unit);
}

std::string NumberFormatter::Grouped(int64_t value) {
  std::string text = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts a position still to come.
  for (size_t end = text.size(); end > firstDigit + 3; end -= 3) {
    text.insert(end - 3, Device::CurrentLocale().groupSeparator);
  }
  return text;
}

std::string NumberFormatter::Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, Device::CurrentLocale().decimalSeparator);
  }
  return text;
}
