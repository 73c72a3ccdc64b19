/*
 * Implements scalar, vector, rotation and bounds helpers on top of glm. Angles go in and out in
 * degrees and become radians inside. The damping functions share `Spring`, which keeps its motion
 * in the caller's `velocity`, so the same variable has to be passed at every step.
 */
#include "engine/core/math.h"

namespace {

/// One step of the spring, by a rational approximation of its exponential decay.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  // Without elapsed time the velocity is kept too, so motion resumes unchanged.
  if (deltaTime <= 0) return current;
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float x = stiffness * deltaTime;
  // Stands in for e^-x: at x = 1 it gives 1 / 2.715, or 0.368.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const T offset = current - target;
  const T push = (velocity + offset * stiffness) * deltaTime;
  velocity = (velocity - push * stiffness) * decay;

  const T newOffset = (offset + push) * decay;
  // A negative product means that the step went past the target, so it stops there instead of
  // swinging back.
  if (glm::dot(offset, newOffset) >= 0) return target + newOffset;
  velocity = T(0);
  return target;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // A direction close to vertical has almost no cross product with up, so forward replaces it.
  return glm::normalize(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + std::copysign(1.0f, target - current) * maxDelta;
}

float Repeat(float value, float length) {
  // The floor makes negative values wrap upwards: -30 with length 360 gives 330. The clamp catches
  // rounding just outside the range.
  return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

// Value 7 with length 5 is 2 past the turning point, so it gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
  // becomes -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The target is restated as the nearest equal angle: from 350, 10 becomes 370. The result can
  // therefore leave 0..360.
  return Spring(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  return Distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

// Needs no unit vectors and stays accurate near 0 and 180. Adding 0 turns a negative zero
// positive, without which a zero vector could give 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  // The rightmost turn applies first: about z, then x, then y.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Length(Horizontal(forward));
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  const bool isVertical = level < 1e-4f;
  const Vec3 radians{std::atan2(-forward.y, level),
                     isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                     isVertical ? 0 : std::atan2(right.y, up.y)};
  const auto wrapped = [](float angle) {
    // Negative angles move up by a full turn, so -90 becomes 270; a tiny negative from rounding
    // becomes almost 0, not almost 360.
    return angle < -1e-6f ? angle * kRadToDeg + 360 : std::abs(angle) * kRadToDeg;
  };
  return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(Cross(up, z));
  // `up` is parallel to `forward` and cannot settle the roll.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  // For opposite directions both parts of the quaternion below vanish, so any perpendicular axis
  // serves for the half turn.
  if (Dot(a, b) < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // Normalizing halves the angle: at 90 degrees the scalar and vector parts both have length 1,
  // and become 0.707 each.
  return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scales first, then rotates, then moves.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  // Absolute values add up the furthest reach of the corners on each axis: a square with half size
  // 1, turned by 45 degrees, reaches 1.414.
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {center - reach, center + reach};
}
