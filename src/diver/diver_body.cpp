/*
 * Moves a diver between two owners: the character controller with its walking script, and the
 * rigid body with its physics collider. The two switches mirror each other and skip whichever part
 * is missing, but mass, drag, angular drag and gravity stay as the last flight set them. The free
 * functions at the end draw the random push and spin of a jump.
 */
#include "diver/diver_body.h"

#include "diver/jump_human_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

DiverBody DiverBody::Of(const SceneObject& diver) {
  return {diver.Get<JumpHumanController>(), diver.Get<CharacterController>(), diver.Get<RigidBody>(),
          diver.Get<Animator>()};
}

void DiverBody::SwitchToPhysics(Handle<CapsuleCollider> physicsCollider, const Flight& flight) const {
  if (characterController) characterController->SetEnabled(false);
  if (physicsCollider) physicsCollider->SetEnabled(true);
  if (rigidBody) {
    rigidBody->mass = flight.mass;
    rigidBody->drag = flight.drag;
    rigidBody->angularDrag = flight.angularDrag;
    rigidBody->useGravity = true;
    rigidBody->SetKinematic(false);
  }
  // Switching the walker off also zeroes its speed and stops its footstep loop, so neither
  // outlasts the take-off.
  if (walker) walker->SetActive(false);
  if (animator) animator->applyRootMotion = false;
}

void DiverBody::SwitchToWalking(Handle<CapsuleCollider> physicsCollider) const {
  if (rigidBody) {
    rigidBody->Halt();
    rigidBody->SetKinematic(true);
  }
  if (physicsCollider) physicsCollider->SetEnabled(false);
  if (characterController) characterController->SetEnabled(true);
  if (walker) walker->SetActive(true);
  if (animator) animator->applyRootMotion = true;
  AnimateStanding();
}

void DiverBody::AnimateJump() const {
  if (animator) animator->SetBool("Jump", true);
}

void DiverBody::AnimateStanding() const {
  if (!animator) return;
  animator->SetBool("Grounded", true);
  animator->SetBool("Jump", false);
}

Vec3 VariedJump(Vec3 heading, float forward, float upward, float variation) {
  // With a variation of 0.1 each factor lies between 0.9 and 1.1. The two are drawn separately, so
  // the angle of the jump varies as well as its strength.
  const float upwardFactor = Random::Range(1 - variation, 1 + variation);
  const float forwardFactor = Random::Range(1 - variation, 1 + variation);
  return heading * (forward * forwardFactor) + kUp * (upward * upwardFactor);
}

void AddRandomSpin(RigidBody& body, Vec3 bounds) {
  Vec3 spin;
  for (int axis = 0; axis < 3; ++axis) spin[axis] = Random::Range(-bounds[axis], bounds[axis]);
  body.AddTorque(spin, ForceMode::Impulse);
}
