#pragma once

#include "engine/scene/component.h"

/// Spins its object about its own Y axis.
class RotateY : public Component {
 public:
  float rotationSpeed = 90;  ///< Degrees a second.

 private:
  void OnFrame() override {
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(rotationSpeed * Time::Delta(), kUp)));
  }
};
