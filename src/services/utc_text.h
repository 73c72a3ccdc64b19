/*
 * Formats a time as ISO 8601 text in UTC, to the second.
 */
#pragma once

#include <fmt/chrono.h>

#include <chrono>
#include <string>

#include "engine/platform/device.h"

namespace Tavix {

/// As in "2026-06-01T12:00:00Z".
inline std::string UtcText(Device::TimePoint time) {
  // The Z is literal text, correct because gmtime yields UTC.
  return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace Tavix
