#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/layers.h"

class Camera;

/// Solves the launch that reaches a tapped point, for the tap throw and the tap jump.
class TrajectoryCalculator {
 public:
  static constexpr float kTapRayLength = 1000;

  /// Where the ray through a screen point meets the ground layers, else the point 10 m along it. An empty camera means
  /// the main one; without any the result is zero.
  static Vec3 ScreenToWorldLandingPoint(Vec2 screenPosition, Handle<Camera> camera, LayerMask groundLayers,
                                        float maxDistance = kTapRayLength);
  /// False for the zero point by which `ScreenToWorldLandingPoint` reports failure.
  static bool IsLandingPoint(Vec3 point) { return LengthSquared(point) >= 1e-10f; }

  /// The drag-free velocity at `launchAngle` degrees above the horizontal, at most `maxForce` fast. A target that lies
  /// above that angle gives `minForce`, horizontally.
  static Vec3 CalculateVelocityToTarget(Vec3 startPosition, Vec3 targetPosition, float launchAngle, float maxForce,
                                        float minForce);
  static Vec3 CalculateVelocityFromTap(Vec2 tapScreenPosition, Vec3 startPosition, float launchAngle, float maxForce,
                                       Handle<Camera> camera, LayerMask groundLayers);

  /// The drag-free speed that covers `offset`; none when its end lies above `launchAngle`.
  static std::optional<float> SpeedToReach(Vec3 offset, float launchAngle);
  /// Along the horizontal part of `offset`, raised by `launchAngle`.
  static Vec3 DirectionToward(Vec3 offset, float launchAngle);
};
