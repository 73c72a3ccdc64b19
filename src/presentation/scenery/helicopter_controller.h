#pragma once

#include "presentation/scenery/flying_prop.h"

/// Sways `moveDistance` to either side along the world's X axis, banking as it goes. Its model faces backward.
class HelicopterController : public SwingingProp {
 public:
  float tiltAngle = 15;  ///< Degrees of bank at full sway.

 private:
  void Swing(Vec3 home, Quat homeRotation, float radians) override {
    const float sway = std::sin(radians);
    Object().SetPose(home + kRight * (moveDistance * sway), homeRotation * Euler(0, 180, -tiltAngle * sway));
  }
};
