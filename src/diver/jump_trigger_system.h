#pragma once

#include "diver/diver_body.h"
#include "diver/fall_sound.h"
#include "engine/scene/component.h"

class LevelManager;

/// A trigger at a cliff's edge that makes a walking diver jump by itself, the farther the faster it walked.
class JumpTriggerSystem : public Component {
 public:
  float jumpUpwardForce = 8;
  float jumpForwardForce = 5;
  float jumpForceVariation = 0.1f;
  float rigidBodyMass = 1;
  float rigidBodyDrag = 0.2f;
  float rigidBodyAngularDrag = 0.05f;
  float controlReturnDelay = 3;  ///< Seconds before a diver near the ground may walk again.
  LayerMask groundLayers = MaskOf(0);
  float landingCheckDistance = 0.5f;
  Handle<CapsuleCollider> physicsCollider;  ///< When unset or destroyed, that of the jumping diver.
  bool enableSpeedBasedJump = true;
  float speedMultiplier = 1.2f;  ///< Forward strength gained for each metre a second of walking.
  float minForwardForce = 3;
  float maxForwardForce = 12;
  bool enableWaterBasedJump = true;
  Handle<LevelManager> levelManager;
  float waterJumpMultiplierMin = 0.5f;
  float waterJumpMultiplierMax = 1;
  bool enableDebugLogs = true;
  bool showTriggerGizmo = true;

  void ResetTrigger();
  bool IsInPhysicsMode() const { return isInPhysicsMode; }
  void DebugStatus() const;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPhysicsStep() override;
  void OnDisable() override { fallSound.Stop(); }

  void Jump(JumpHumanController& walker);
  void AdoptDiver(SceneObject& diver);
  Vec3 JumpVelocity(Vec3 facing) const;
  Routine ReturnControlOnLanding();
  bool IsNearGround() const;
  void RestoreCharacterControl();

  DiverBody body;
  FallSound fallSound;
  RoutineHandle controlReturn;
  float savedPlayerSpeed = 0;
  bool hasTriggeredJump = false;
  bool isInPhysicsMode = false;
};
