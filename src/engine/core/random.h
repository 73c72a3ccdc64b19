#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"

/// A repeatable stream of random values. Generated content and purely visual effects keep one of their own, so that
/// they never disturb the game's draws.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed);

  int Range(int min, int maxExclusive);  ///< `min` when the range is empty.
  float Range(float min, float max);     ///< Both ends included.
  float Value();                         ///< 0..1, both included.
  Vec2 InsideUnitDisc();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  uint32_t Next();

  std::linear_congruential_engine<uint64_t, 6364136223846793005U, 1442695040888963407U, 0> generator;
};

/// The game's random source, seeded by the host. Draw in separate statements where the order matters: function
/// arguments are evaluated in no fixed order.
class Random : public Subsystem<Random> {
 public:
  explicit Random(uint64_t seed) : stream(seed) {}

  static int Range(int min, int maxExclusive) { return Current().stream.Range(min, maxExclusive); }
  static float Range(float min, float max) { return Current().stream.Range(min, max); }
  static float Value() { return Current().stream.Value(); }
  static Vec2 InsideUnitDisc() { return Current().stream.InsideUnitDisc(); }
  static Vec3 InsideUnitSphere() { return Current().stream.InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return Current().stream.OnUnitSphere(); }
  static Quat Rotation() { return Current().stream.Rotation(); }

 private:
  RandomStream stream;
};
