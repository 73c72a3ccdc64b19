/*
 * Turns one 64-bit generator into ranges, points and rotations, all by way of `Next`. Each draw
 * moves the stream on, so the number and order of draws decide what later calls return.
 */
#include "engine/core/random.h"

namespace {

/// Spreads the bits, so that neighbouring seeds give unrelated streams.
uint64_t Scramble(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9U;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBU;
  return x ^ (x >> 31);
}

}  // namespace

RandomStream::RandomStream(uint64_t seed) : generator(Scramble(seed + 0x9E3779B97F4A7C15U)) {}

uint32_t RandomStream::Next() { return static_cast<uint32_t>(Scramble(generator()) >> 32); }

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened before subtracting, so that even the full range of int does not overflow. The upper
  // half of the product picks the value: for 0 to 10, a draw of 0x80000000 gives 5.
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float RandomStream::Range(float min, float max) { return std::lerp(min, max, Value()); }

// Keeps 24 bits, which a float holds exactly; the largest gives 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

Vec2 RandomStream::InsideUnitDisc() {
  // The root spreads points evenly over the area; a plain radius would crowd the centre.
  const float radius = std::sqrt(Value());
  const float angle = Value() * kTau;
  return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

Vec3 RandomStream::InsideUnitSphere() {
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so an even height gives an even spread.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Value() * kTau;
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
  // A point on the 4-sphere as two circles whose squared radii add up to 1.
  const float share = Value();
  const float a = Value() * kTau;
  const float b = Value() * kTau;
  const float radiusA = std::sqrt(share), radiusB = std::sqrt(1 - share);
  return {radiusA * std::cos(a), radiusA * std::sin(a), radiusB * std::cos(b), radiusB * std::sin(b)};
}
