#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;
class Camera;
class CharacterController;

/// Walks the diver on the cliff top. A held finger is a joystick; a quick second press toggles running.
class JumpHumanController : public Component {
 public:
  static constexpr float GROUND_CHECK_INTERVAL = 0.1f;

  float walkSpeed = 2;  ///< Metres a second at speed ratio 1.
  float runSpeed = 5;
  float speedChangeRate = 10;
  float rotationSmoothTime = 0.12f;
  float gravity = -15;
  float groundedOffset = -0.14f;  ///< How far the ground check's centre lies below the feet.
  float groundedRadius = 0.28f;
  LayerMask groundLayers = MaskOf(0);
  float touchSensitivity = 1;
  float doubleTouchInterval = 0.3f;
  float deadZone = 0.15f;
  float accelerationRate = 4;  ///< This and the other rates change the speed ratio, per second.
  float decelerationRate = 8;
  float maxSpeedMultiplier = 2;
  float speedBuildUpTime = 0.5f;
  float reverseDecelerationRate = 12;
  Vec3 initialPosition;  ///< The stand pose.
  Quat initialRotation;
  bool enableDebugLogs = false;
  bool showGroundCheckGizmo = false;

  /// Switching on also blocks the input until `UnblockInput`.
  void SetActive(bool active);
  void BlockInput();  ///< Also lets go of the joystick.
  void UnblockInput() { isInputBlocked = false; }
  void SetInWater(bool inWater) { isInWater = inWater; }
  /// Back to the stand pose, switched off and out of the water.
  void ResetPlayerState();
  void PlayJumpSound() const;
  void SaveCurrentPositionAsInitial();
  void DebugStatus() const;

  // The animation's events, which need no answer.
  void OnLand() {}
  void OnFootstep() {}

  bool IsActive() const { return isActive; }
  bool IsRunning() const { return isRunning; }
  bool IsGrounded() const { return isGrounded; }
  bool IsMoving() const { return currentSpeed > 0.1f; }
  bool IsAccelerating() const { return hasInput && inputDuration < speedBuildUpTime; }
  bool IsInWater() const { return isInWater; }
  float CurrentSpeed() const { return currentSpeed; }
  float CurrentSpeedRatio() const { return currentSpeedRatio; }
  float InputDuration() const { return inputDuration; }
  Vec3 InitialPosition() const { return initialPosition; }
  Quat InitialRotation() const { return initialRotation; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { SetMovementSound({}); }

  void ReadJoystick();
  void LetGoOfJoystick();
  void UpdateSpeed();
  void TurnTowardInput();
  void CheckGround();
  void Move();
  void Animate(float speed, float motionSpeed) const;
  void UpdateFootsteps();
  void SetMovementSound(std::string_view sound);

  Handle<CharacterController> characterController;
  Handle<Animator> animator;
  Handle<Camera> mainCamera;

  bool isActive = false;
  bool isInputBlocked = false;
  bool isInWater = false;

  bool isTouching = false;
  Vec2 touchStartPosition;
  double lastTouchTime = 0;
  Vec2 touchInput;
  bool hasInput = false;
  Vec2 lastInputDirection;
  float inputDuration = 0;

  bool isRunning = false;
  float currentSpeedRatio = 0;
  float currentSpeed = 0;
  Vec3 moveDirection;
  float rotationVelocity = 0;

  bool isGrounded = true;
  float groundCheckTimer = 0;
  float verticalVelocity = 0;

  std::string_view currentMovementSound;
};
