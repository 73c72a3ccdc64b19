#pragma once

// Space is left-handed and in metres: +X right, +Y up, +Z forward. Angles are degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

using Vec2 = glm::vec2;  ///< Vectors start as zero, rotations and matrices as the identity.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};

// Numbers

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends numbers, vectors or colours; `t` is limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, limited to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// How much of `duration` has passed, 0..1. A duration of zero is over at once.
constexpr float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

/// Runs from 0 past 1 and settles back on it; the greater `swing`, the further past.
constexpr float Overshoot(float t, float swing) {
  const float rest = Clamp01(t) - 1;
  return 1 + rest * rest * ((swing + 1) * rest + swing);
}

float MoveTowards(float current, float target, float maxDelta);
float Repeat(float value, float length);    ///< Wraps into 0..length.
float PingPong(float value, float length);  ///< Runs 0..length..0.
float DeltaAngle(float from, float to);     ///< The shorter way round, -180..180.

/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// The unit vector, or zero for a vector shorter than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Horizontal(Vec3 v) { return WithY(v, 0); }
inline Vec3 HorizontalDirection(Vec3 v) { return Normalized(Horizontal(v)); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 ClampLength(Vec3 v, float maxLength);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The heading of a direction: 0 is +Z, 90 is +X.
inline float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

// Rotations

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(Vec3 degrees);  ///< Applies Z, then X, then Y. A positive X looks down.
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 ToEuler(Quat rotation);                     ///< Each angle in 0..360.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  ///< The identity for a zero direction.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

// Shapes

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 NearestTo(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return NearestTo(point) == point; }  ///< Faces included.
  bool Overlaps(const Bounds& other) const {                             ///< Faces included.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
  void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Transformed(const Mat4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};
