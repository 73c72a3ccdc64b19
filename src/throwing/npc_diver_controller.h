#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class Animator;
class CharacterController;
class NPCSimpleThrowController;
class RigidBody;

/// Makes a computer-controlled figure dive, not quite accurately, to where its rock landed.
class NPCDiverController : public Component {
 public:
  Handle<RigidBody> npcRigidbody;  ///< These four are taken from the same object when not set.
  Handle<CharacterController> characterController;
  Handle<Animator> animator;
  Handle<NPCSimpleThrowController> throwController;
  Handle<SceneObject> throwModel;  ///< Hidden when the rock lands.
  float maxJumpForce = 50;         ///< Metres a second.
  float verticalAngle = -30;       ///< Degrees above the horizontal.
  float jumpPowerRandomPercent = 15;
  float horizontalRandomAngle = 15;  ///< Degrees to either side.
  float rigidBodyMass = 1;
  float rigidBodyDrag = 0.2f;
  float rigidBodyAngularDrag = 0.05f;
  float waitTimeAfterSplash = 0.7f;  ///< Seconds.
  std::string jumpAnimationName = "Jump";
  bool showDebugLogs = false;

  void SetGoalSphereTarget(Vec3 position) { goalSphereTarget = position; }
  void OnRockLanded();
  void ResetDiver();
  void TestJump();

 private:
  void OnEnable() override { Initialize(); }

  void Initialize();
  Routine JumpAfterDelay();
  void SwitchToPhysics();
  Vec3 CalculateJumpForce(Vec3 target) const;

  std::optional<Vec3> goalSphereTarget;
  RoutineHandle jumpCoroutine;
  bool isInitialized = false;
};
