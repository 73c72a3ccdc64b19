#pragma once

#include <array>

#include "engine/core/math.h"

class Camera;

/// A camera as it stands for one picture.
struct View {
  Mat4 worldToClip;
  Vec3 position;
  Quat rotation;
  float pixelSize = 0;         ///< What a `Screen` pixel covers one metre away.
  std::array<Vec4, 6> planes;  ///< Of the frustum, facing inward.

  static View From(const Camera& camera);

  bool Sees(const Bounds& bounds) const;
  /// Whether all of it is in sight, so that none of it needs clipping.
  bool SeesWhole(const Bounds& bounds) const;
  float DistanceTo(const Bounds& bounds) const { return Distance(position, bounds.NearestTo(position)); }
};
