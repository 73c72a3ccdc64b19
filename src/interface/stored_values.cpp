/*
 * Keeps the economy's counts, amounts and instants in the key-value store. An instant is packed
 * into one signed 64-bit number and then takes the same decimal-text path as an amount. Loading
 * parses strictly and then clamps or checks the range, while storing writes what it is given.
 */
#include "interface/stored_values.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/platform/store.h"
#include "services/calendar_ticks.h"

namespace {

constexpr Tavix::Ticks kCalendarLength = Tavix::CalendarTicks(std::chrono::sys_days{std::chrono::year{10000} / 1 / 1});
constexpr int64_t kLocalClockMark = std::numeric_limits<int64_t>::min();

// The whole text must be one number: from_chars fails on empty text, and "12x" stops before the
// end, so both give nullopt.
std::optional<int64_t> LoadDecimal(std::string_view key) {
  const std::string text = Store::GetText(key);
  const char* const end = text.data() + text.size();
  int64_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int LoadCount(std::string_view key) { return std::max(Store::GetInt(key), 0); }

int64_t LoadLongWithMigration(std::string_view key) {
  return std::max<int64_t>(LoadDecimal(key).value_or(Store::GetInt(key)), 0);
}

void StoreLong(std::string_view key, int64_t amount) { Store::SetText(key, std::to_string(amount)); }

std::optional<Device::TimePoint> LoadTime(std::string_view key) {
  const std::optional<int64_t> packed = LoadDecimal(key);
  if (!packed) return std::nullopt;
  // The XOR clears the mark where it is set and sets it where it is missing. A stored mark plus 5
  // becomes 5; a bare 5 turns negative and is rejected below.
  const Tavix::Ticks ticks{*packed ^ kLocalClockMark};
  if (ticks.count() < 0 || ticks >= kCalendarLength) return std::nullopt;
  return Tavix::FromCalendarTicks(ticks);
}

void StoreTime(std::string_view key, Device::TimePoint time) {
  StoreLong(key, Tavix::CalendarTicks(time).count() | kLocalClockMark);
}
