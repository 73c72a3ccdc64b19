/*
 * Gives game code one static way to ask about the machine. Time, locale, reachability, vibration
 * and the data folder come from the current `Host`, so they follow whichever host runs the game;
 * ids, folder times and heap use do not depend on it.
 */
#include "engine/platform/device.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/stat.h>

#include <random>

#include "engine/platform/host.h"

Device::TimePoint Device::UtcNow() { return Host::Current().UtcNow(); }

std::chrono::seconds Device::UtcOffset(TimePoint at) { return Host::Current().UtcOffset(at); }

const Device::Locale& Device::CurrentLocale() { return Host::Current().setup.locale; }

bool Device::IsInternetReachable() { return Host::Current().IsInternetReachable(); }

bool Device::HasVibrator() { return Host::Current().setup.hasVibrator; }

void Device::Vibrate(std::chrono::milliseconds duration, float strength) {
  if (HasVibrator()) Host::Current().Vibrate(duration, strength);
}

std::string Device::NewGuid() {
  std::random_device entropy;
  // The fourth group takes the top 14 bits of `c` and the fifth begins with its low 16, so no bit
  // is used twice. Setting 0x8000 over 14 bits gives 8000 to bfff, as the variant requires.
  const uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
  // Version 4, variant 1.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF, 0x8000 | (c >> 18), c & 0xFFFF,
                     d);
}

std::string Device::ProductName() { return PRODUCT_NAME; }

std::string Device::Version() { return PRODUCT_VERSION; }

std::filesystem::path Device::DataFolder() { return Host::Current().setup.dataFolder; }

std::optional<Device::TimePoint> Device::CreationTime(const std::filesystem::path& folder) {
  struct statx status {};
  if (statx(AT_FDCWD, folder.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return std::nullopt;
  // Not every file system records a birth.
  const statx_timestamp time = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
  // Nanoseconds are cut to whole microseconds: 1999 becomes 1.
  return TimePoint(std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_nsec / 1000));
}

int64_t Device::MemoryInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // `uordblks` leaves out the large blocks that malloc maps on their own; `hblkhd` adds them.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}
