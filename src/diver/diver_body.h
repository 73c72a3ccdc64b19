#pragma once

#include "engine/scene/scene_object.h"

class Animator;
class CapsuleCollider;
class CharacterController;
class JumpHumanController;
class RigidBody;

/// The parts of a diver that change hands between walking and flying. Any of them may be missing.
struct DiverBody {
  struct Flight {
    float mass;
    float drag;
    float angularDrag;
  };

  Handle<JumpHumanController> walker;
  Handle<CharacterController> characterController;
  Handle<RigidBody> rigidBody;
  Handle<Animator> animator;

  static DiverBody Of(const SceneObject& diver);

  void SwitchToPhysics(Handle<CapsuleCollider> physicsCollider, const Flight& flight) const;
  /// Walking input stays blocked until `JumpHumanController::UnblockInput`.
  void SwitchToWalking(Handle<CapsuleCollider> physicsCollider) const;

  void AnimateJump() const;
  void AnimateStanding() const;
};

/// A jump's push along `heading` and upward, each part spread at random by up to `variation` of itself.
Vec3 VariedJump(Vec3 heading, float forward, float upward, float variation);

/// An impulse torque, drawn within `bounds` to either side on each axis.
void AddRandomSpin(RigidBody& body, Vec3 bounds);
