#pragma once

#include "engine/core/math.h"

/// The extra force that makes a dive plunge. The flight applies it, and the aim predicts with it.
struct DownwardPull {
  float delay;  ///< Seconds after the launch.
  float force;
  float directionBlend;  ///< 0 is straight down, 1 along the flight.
  float rampUpTime;

  Vec3 At(float flightTime, Vec3 velocity) const {
    constexpr float kMinSpeed = 0.1f;
    if (flightTime < delay || Length(velocity) <= kMinSpeed) return {};
    return Lerp(kDown, Normalized(velocity), directionBlend) * (force * Progress(flightTime - delay, rampUpTime));
  }
};
