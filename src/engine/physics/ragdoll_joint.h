#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// Pins this object's rigid body to another at this object's origin, as a limb hangs on the one above it. The two do
/// not collide with each other. The joint holds while neither body is kinematic.
class RagdollJoint : public Component {
 public:
  Handle<RigidBody> parentBody;
  /// How far the limb may turn about each axis, in degrees from lying as the parent does. Y stays within ±80.
  Vec3 minAngles;
  Vec3 maxAngles;
  float stiffness = 0;  ///< The torque, in newton metres, that it takes to move the joint at all.

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
