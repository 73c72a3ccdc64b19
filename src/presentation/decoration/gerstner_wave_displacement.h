#pragma once

#include <span>

#include "engine/core/math.h"

/// How analytic waves move a point of the water's surface, at the present game time. A direction is 0..1 over a full
/// turn. A wavelength of zero gives flat water.
class GerstnerWaveDisplacement {
 public:
  static constexpr size_t kWaveCount = 4;

  /// The sum of one wave for each of the first four directions, or for as many as there are.
  static Vec3 GetWaveDisplacement(Vec3 position, float steepness, float wavelength, float speed,
                                  std::span<const float> directions);
  static Vec3 GerstnerWave(Vec3 position, float steepness, float wavelength, float speed, float direction);
};
