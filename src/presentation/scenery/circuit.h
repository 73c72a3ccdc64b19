#pragma once

#include <optional>

#include "engine/core/math.h"

/// A level circle with a bob, as a bird flies or a fish swims it.
struct Circuit {
  float radius = 0;
  float speed = 0;  ///< Radians a second, like `bobSpeed`.
  float bobAmplitude = 0;
  float bobSpeed = 0;

  /// From the circle's centre.
  Vec3 OffsetAt(float time) const { return OnCircle(speed * time) + kUp * (bobAmplitude * std::sin(bobSpeed * time)); }

  /// Empty for a circle too small to give a direction.
  std::optional<Quat> FacingAt(float time) const {
    constexpr float kLookAhead = 0.01f;  // Radians.
    const Vec3 step = OnCircle(speed * time + kLookAhead) - OnCircle(speed * time);
    return LengthSquared(step) > 0.0001f ? std::optional(LookRotation(step)) : std::nullopt;
  }

 private:
  Vec3 OnCircle(float angle) const { return Vec3(std::cos(angle), 0, std::sin(angle)) * radius; }
};
