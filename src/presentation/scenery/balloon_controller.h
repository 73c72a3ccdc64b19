#pragma once

#include "presentation/scenery/flying_prop.h"

/// Bobs up from where it was placed by `moveDistance`, and down again.
class BalloonController : public SwingingProp {
 private:
  void Swing(Vec3 home, Quat /*homeRotation*/, float radians) override {
    Object().SetPosition(home + kUp * (moveDistance * (1 - std::cos(radians)) / 2));
  }
};
