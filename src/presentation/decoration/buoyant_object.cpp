/*
 * Takes over gravity from the rigid body and applies it in shares at the effectors, adding lift
 * and drag at those below the waves, so that uneven lift tilts the body.
 */
#include "presentation/decoration/buoyant_object.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "presentation/decoration/gerstner_wave_displacement.h"

void BuoyantObject::OnEnable() {
  body = Object().Get<RigidBody>();
  if (body) body->useGravity = false;  // It acts at the effectors instead.
}

void BuoyantObject::OnDisable() {
  if (body) body->useGravity = true;
}

void BuoyantObject::OnPhysicsStep() {
  if (!body) return;
  for (const Handle<SceneObject> effector : effectors) {
    if (!effector) continue;
    const Vec3 point = effector->Position();
    // With four effectors each carries a quarter of gravity; an empty slot still counts in the
    // division.
    body->AddForceAt(Physics::Gravity() / static_cast<float>(effectors.size()), point, ForceMode::Acceleration);
    if (const float depth = SurfaceHeightAt(point) - point.y; depth > 0) Buoy(point, depth);
  }
}

float BuoyantObject::SurfaceHeightAt(Vec3 point) const {
  return waterHeight + GerstnerWaveDisplacement::GetWaveDisplacement(point, steepness, wavelength, speed, directions).y;
}

void BuoyantObject::Buoy(Vec3 point, float depth) {
  // An objectDepth of zero or less gives full lift instead of a division by zero.
  const float submersion = objectDepth > 0 ? Clamp01(depth) / objectDepth : 1;
  body->AddForceAt(kUp * (strength * std::abs(Physics::Gravity().y) * submersion), point, ForceMode::Acceleration);
  // This runs for each submerged effector, so the drag grows with the number under water.
  body->AddForce(-body->Velocity() * (velocityDrag * Time::PhysicsStep()), ForceMode::VelocityChange);
  body->AddTorque(-body->AngularVelocity() * (angularDrag * Time::PhysicsStep()), ForceMode::Impulse);
}
