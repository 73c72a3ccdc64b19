#pragma once

#include <chrono>
#include <exception>
#include <functional>

#include "engine/platform/device.h"

namespace Tavix::HyperCasual {

/// Vibration behind the player's switch.
class IVibrator {
 public:
  virtual bool HasVibrator() const = 0;
  virtual bool VibrationEnabled() const = 0;
  virtual void SetEnableVibration(bool enabled) = 0;
  virtual void VibrateWeak() = 0;
  virtual void VibrateStrong() = 0;

 protected:
  ~IVibrator() = default;
};

/// The device's vibrator. A request that follows the last one too closely is dropped.
class Vibrator {
 public:
  static constexpr std::chrono::milliseconds minInterval{125};

  int AndroidWeakDuration = 16;     ///< Milliseconds.
  int AndroidStrongDuration = 125;  ///< Milliseconds.
  bool IosOldVibratorReplacementEnabled = false;
  bool IosHasOldVibrator = false;
  std::function<void(const std::exception&)> OnError;  ///< Hears of a failure once it is logged.

  static Vibrator& Instance();  ///< Made on first use.

  bool Enabled() const { return enabled; }  ///< The device has a vibrator.
  void VibrateWeak();
  void VibrateStrong();
  void VibrateDefault();
  bool CheckInterval() const;

 private:
  void Vibrate(std::chrono::milliseconds duration);

  bool enabled = Device::HasVibrator();
  Device::TimePoint lastFireTime = Device::TimePoint::min();
};

}  // namespace Tavix::HyperCasual
