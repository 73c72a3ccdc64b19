#pragma once

#include "engine/scene/component.h"

/// Turns its object toward a target.
class Compass : public Component {
 public:
  Handle<SceneObject> Target;
  Vec3 RotationIntensity{1};  ///< Scales each Euler angle: (0, 1, 0) turns about the vertical only.
  bool continuous = true;     ///< Otherwise it turns once, at the start.

 private:
  void OnStart() override {
    if (!continuous) FaceTarget();
  }
  void OnFrame() override {
    if (continuous) FaceTarget();
  }
  void FaceTarget() {
    if (!Target) return;
    Object().LookAt(Target->Position());
    Object().SetRotation(Euler(ToEuler(Object().Rotation()) * RotationIntensity));
  }
};
