#pragma once

#include "engine/scene/component.h"

enum class ForceMode {
  Force,           ///< Acts during the next physics step, and is divided by the mass.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Acts at once, and is divided by the mass.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Lets the simulation move an object, with the colliders at and below it as its shape.
///
/// Physics-step callbacks and contacts see the object at its simulated pose; everything else sees it eased between
/// the last two steps. Setting the object's position or rotation puts the body there.
class RigidBody : public Component {
 public:
  float mass = 1;  ///< Kilograms.
  float drag = 0;  ///< Each step: v = (v + a·Δ) / (1 + drag·Δ), then p += v·Δ.
  float angularDrag = 0.05f;
  float maxAngularSpeed = 7;  ///< Radians a second.
  bool useGravity = true;
  bool lockRotation = false;
  bool detectsCollisions = true;  ///< False takes all of the body's colliders out of play.

  /// A kinematic body goes only where its object is put. Its velocities are zero, and pushing it does nothing.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 metresPerSecond);
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 radiansPerSecond);
  void Halt();  ///< Zeroes both velocities.

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MovingBody;

  bool isKinematic = false;
  Vec3 velocity;
  Vec3 angularVelocity;
  Vec3 acceleration;  ///< Gathered for the next step, like `angularAcceleration`.
  Vec3 angularAcceleration;
};
