/*
 * Turns pushes from game code into velocity changes or into accelerations gathered for the next
 * step, depending on the mode. Torques ask the physics world for the moving body and do nothing
 * without one. Enabling, disabling and switching to or from kinematic tell the world whether the
 * body moves.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }
bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic) return;
  isKinematic = kinematic;
  // Also drops pushes gathered for the next step, so none carries over into the new state.
  velocity = angularVelocity = acceleration = angularAcceleration = {};
  // A body that is not live needs no call: OnEnable reads the flag later.
  if (IsLive()) Physics::World().SetMoving(*this, !isKinematic);
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
  if (!isKinematic) velocity = metresPerSecond;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
  if (!isKinematic) angularVelocity = radiansPerSecond;
}

void RigidBody::Halt() { velocity = angularVelocity = {}; }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic || mass <= 0) return;
  (ActsAtOnce(mode) ? velocity : acceleration) += DependsOnMass(mode) ? force / mass : force;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  const MovingBody* moving = Physics::World().FindMoving(*this);
  if (!moving) return;
  (ActsAtOnce(mode) ? angularVelocity : angularAcceleration) +=
      DependsOnMass(mode) ? moving->ResponseTo(torque) : torque;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  const MovingBody* moving = Physics::World().FindMoving(*this);
  if (!moving) return;
  AddForce(force, mode);
  // For the modes that ignore mass, the force is really an acceleration: 3 on a mass of 2 counts
  // as 6 here. The torque can then always go through the mass-dependent modes.
  const Vec3 torque = Cross(worldPoint - moving->CenterOfMass(), DependsOnMass(mode) ? force : force * mass);
  AddTorque(torque, ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::OnEnable() { Physics::World().SetMoving(*this, !isKinematic); }

void RigidBody::OnDisable() { Physics::World().SetMoving(*this, false); }
