#pragma once

// Stored points in time count ticks of 100 ns since 0001-01-01 00:00 UTC.

#include <chrono>
#include <cstdint>

#include "engine/platform/device.h"

namespace Tavix {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline constexpr std::chrono::sys_days kFirstCalendarDay{std::chrono::year{1} / 1 / 1};

constexpr Ticks CalendarTicks(Device::TimePoint time) { return time - kFirstCalendarDay; }

constexpr Device::TimePoint FromCalendarTicks(Ticks ticks) {
  return kFirstCalendarDay + std::chrono::floor<Device::TimePoint::duration>(ticks);
}

}  // namespace Tavix
