#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class RigidBody;

/// Floats its object's rigid body on analytic waves, by pushing at a few sample points.
class BuoyantObject : public Component {
 public:
  float waterHeight = 0;  ///< At rest.
  float steepness = 0;
  float wavelength = 0;
  float speed = 0;
  std::vector<float> directions{0, 0, 0, 0};  ///< 0..1 over a full turn.
  float strength = 1;                         ///< The lift at each effector, in multiples of gravity.
  float objectDepth = 1;
  float velocityDrag = 0.99f;
  float angularDrag = 0.5f;
  std::vector<Handle<SceneObject>> effectors;

  // For debug markers at the effectors and on the surface above them.
  Color red{0.92f, 0.25f, 0.2f, 1};
  Color green{0.2f, 0.92f, 0.51f, 1};
  Color blue{0.2f, 0.67f, 0.92f, 1};
  Color orange{0.97f, 0.79f, 0.26f, 1};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  float SurfaceHeightAt(Vec3 point) const;
  void Buoy(Vec3 point, float depth);

  Handle<RigidBody> body;
};
