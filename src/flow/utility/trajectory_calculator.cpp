/*
 * Turns a tap into a launch velocity: a ray finds the target, the offset to it gives the drag-free
 * speed for the chosen angle, and that speed is laid along the raised horizontal direction.
 */
#include "flow/utility/trajectory_calculator.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

constexpr float kMissDistance = 10;  ///< Metres along a ray that hits nothing.

}  // namespace

Vec3 TrajectoryCalculator::ScreenToWorldLandingPoint(Vec2 screenPosition, Handle<Camera> camera, LayerMask groundLayers,
                                                     float maxDistance) {
  if (!camera) camera = Camera::Main();
  if (!camera) {
    Log::Error("[korvane] [弾道計算] カメラが見つかりません");
    return {};
  }
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  const std::optional<RayHit> hit = Physics::CastRay(ray, maxDistance, groundLayers);
  return hit ? hit->point : ray.At(kMissDistance);
}

std::optional<float> TrajectoryCalculator::SpeedToReach(Vec3 offset, float launchAngle) {
  const float distance = Length(Horizontal(offset));
  const float cosine = std::cos(launchAngle * kDegToRad);
  // From the parabola's height at the target's distance. For a target 10 m away on the same level,
  // at 45 degrees and a gravity of 9.81, the divisor is 2 * 0.5 * 10 = 10 and the speed sqrt(100 *
  // 9.81 / 10), about 9.9 m/s.
  const float divisor = 2 * cosine * cosine * (distance * std::tan(launchAngle * kDegToRad) - offset.y);
  // At 0 the target lies exactly on the launch line, which gravity always bends the path below, so
  // no finite speed reaches it. The check also keeps the root and the division valid.
  if (divisor <= 0) return std::nullopt;
  return std::sqrt(distance * distance * std::abs(Physics::Gravity().y) / divisor);
}

Vec3 TrajectoryCalculator::DirectionToward(Vec3 offset, float launchAngle) {
  return HorizontalDirection(offset) * std::cos(launchAngle * kDegToRad) + kUp * std::sin(launchAngle * kDegToRad);
}

Vec3 TrajectoryCalculator::CalculateVelocityToTarget(Vec3 startPosition, Vec3 targetPosition, float launchAngle,
                                                     float maxForce, float minForce) {
  const Vec3 offset = targetPosition - startPosition;
  const std::optional<float> speed = SpeedToReach(offset, launchAngle);
  if (!speed) return HorizontalDirection(offset) * minForce;
  // A capped launch keeps its angle and falls short of the target. `minForce` is no lower bound
  // here: a near target gets its small exact speed.
  return DirectionToward(offset, launchAngle) * std::min(*speed, maxForce);
}

Vec3 TrajectoryCalculator::CalculateVelocityFromTap(Vec2 tapScreenPosition, Vec3 startPosition, float launchAngle,
                                                    float maxForce, Handle<Camera> camera, LayerMask groundLayers) {
  const Vec3 target = ScreenToWorldLandingPoint(tapScreenPosition, camera, groundLayers);
  if (!IsLandingPoint(target)) {
    Log::Warning("[korvane] [弾道計算] 目標位置が取得できませんでした");
    return {};
  }
  return CalculateVelocityToTarget(startPosition, target, launchAngle, maxForce, /*minForce=*/1);
}
