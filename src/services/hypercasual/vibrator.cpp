/*
 * Sends vibration requests to the device, dropping those that come within 125 ms of the last one
 * that went through. The public calls choose a duration and share one path, which checks the
 * interval, calls the device and notes the time.
 */
#include "services/hypercasual/vibrator.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_launch.h"

namespace Tavix::HyperCasual {
namespace {

constexpr std::chrono::milliseconds kDefaultDuration{400};

}  // namespace

Vibrator& Vibrator::Instance() {
  static PerLaunch<std::optional<Vibrator>> instance;
  if (!*instance) instance->emplace();
  return **instance;
}

void Vibrator::VibrateWeak() { Vibrate(std::chrono::milliseconds(AndroidWeakDuration)); }

void Vibrator::VibrateStrong() { Vibrate(std::chrono::milliseconds(AndroidStrongDuration)); }

void Vibrator::VibrateDefault() { Vibrate(kDefaultDuration); }

bool Vibrator::CheckInterval() const {
  // A clock that was set back must not hold vibration off until it has caught up.
  const Device::TimePoint now = Device::UtcNow();
  return now >= lastFireTime + minInterval || now < lastFireTime;
}

void Vibrator::Vibrate(std::chrono::milliseconds duration) {
  if (!CheckInterval()) return;
  try {
    Device::Vibrate(duration, /*strength=*/1);
    // Reached only when the device call did not throw, so a failed request does not hold back the
    // next.
    lastFireTime = Device::UtcNow();
  } catch (const std::exception& error) {
    Log::Exception(error);
    if (OnError) OnError(error);
  }
}

}  // namespace Tavix::HyperCasual
