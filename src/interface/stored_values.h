#pragma once

// How the economy keeps counts and points in time in the store. What is unreadable or out of range reads as absent.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/device.h"

/// An integer that is never negative; 0 when absent.
int LoadCount(std::string_view key);

/// A 64-bit amount that is never negative, kept as decimal text. Older saves hold an integer. 0 when absent.
int64_t LoadLongWithMigration(std::string_view key);
void StoreLong(std::string_view key, int64_t amount);

/// An instant, kept as the decimal text of a signed 64-bit value: bits 0 to 61 count 100 ns ticks since
/// 0001-01-01 00:00 UTC, and bit 63 marks it as read from the local clock. The time zone has no part in it.
std::optional<Device::TimePoint> LoadTime(std::string_view key);
void StoreTime(std::string_view key, Device::TimePoint time);

inline double SecondsBetween(Device::TimePoint from, Device::TimePoint to) {
  return std::chrono::duration<double>(to - from).count();
}
