#pragma once

#include <optional>

#include "diver/diver_body.h"
#include "diver/downward_pull.h"
#include "diver/fall_sound.h"
#include "engine/scene/component.h"

class ArrowJumpInputUI;
class Camera;
class CliffProximitySlowMotion;
class LevelManager;

/// Turns the player's gesture into a launch, then flies the diver. The level table picks the kind of gesture: flick,
/// tap or drag, an aimed parabola, or an arrow with a power gauge.
class JumpHumanFlickJumpController : public Component {
 public:
  /// The player's diver that last came on stage. The diver is rebuilt between attempts, so others follow this.
  static inline Handle<JumpHumanFlickJumpController> Current;

  // Gestures
  bool enableFlickInput = false;
  float maxSwipeInputTime = 2;      ///< Seconds for which the swipe trail is drawn.
  float tapDistanceThreshold = 50;  ///< Pixels.
  float flickTimeThreshold = 0.5f;  ///< A longer gesture is a drag.
  float swipeForceEndTime = 0.5f;   ///< Where only flicks jump, a hold this long launches by itself.

  // Flick
  float jumpUpwardForce = 8;
  float jumpForwardForce = 5;
  float jumpForceVariation = 0.1f;
  bool enableSpeedBasedJump = true;
  float minForwardForce = 3;
  float maxForwardForce = 12;
  float estimatedWalkSpeed = 2;  ///< The run-up that the slowest flick stands for, in metres a second.
  float estimatedRunSpeed = 5;
  float maxSwipeVelocity = 3200;  ///< Pixels a second.

  // Flicks and drags weaken as the water rises.
  bool enableWaterBasedJump = true;
  Handle<LevelManager> levelManager;
  float waterJumpMultiplierMin = 0.5f;
  float waterJumpMultiplierMax = 1;

  // Tap and drag
  float tapJumpAngle = 45;
  float tapJumpMaxForce = 100;
  float tapJumpMinForce = 1;
  LayerMask tapGroundLayers = MaskOf(0);
  float dragMinForce = 5;
  float dragMaxForwardMultiplier = 2.4f;

  // Take-off
  float rotationDuration = 0.2f;
  bool useSlerp = true;
  float rigidBodyMass = 1;
  float rigidBodyDrag = 0.2f;
  float rigidBodyAngularDrag = 0.05f;
  Handle<CapsuleCollider> physicsCollider;
  Handle<SceneObject> rockObject;  ///< Holds a stuck detector that flicks and aimed launches stop.
  Handle<CliffProximitySlowMotion> proximitySlowMotion;

  // In flight
  bool enableAirControl = true;
  float airControlForce = 3;
  float airControlCooldown = 0.5f;
  int maxAirControlCount = 1;
  float airControlTapThreshold = 30;  ///< Pixels.
  bool enableDragControl = true;
  float dragForceMultiplier = 5;
  float dragTorqueMultiplier = 2;
  float dragTimeThreshold = 0.3f;  ///< Seconds of holding before the finger steers.
  float downwardAccelDelay = 0.5f;
  float downwardAccelForce = 5;
  float downwardAccelDirectionBlend = 0.5f;  ///< 0 is straight down, 1 along the flight.
  float downwardAccelRampUpTime = 1;
  float waterVelocityDamping = 0.9f;  ///< Factor per physics step.

  void EnableFlickInput();   ///< Also shows the swipe guide, once per installation.
  void DisableFlickInput();  ///< Also drops a gesture in progress, which could no longer finish.

  static bool IsParabolicJumpSystemEnabled();
  static bool IsArrowJumpUIEnabled();
  static bool IsParabolicJumpAutoFlipEnabled();
  static bool IsTapJumpEnabled();
  static bool IsDragJumpEnabled();
  static bool IsPointerOverUI();

  // Launches. Gestures are in screen pixels.
  void ExecuteFlickJump(Vec2 swipeDirection);
  void ExecuteTapJump(Vec2 tapPosition);
  void ExecuteDragJump(Vec2 dragDirection, float dragDistance);
  Routine ExecuteParabolicJumpWithCameraReturn(Vec3 initialVelocity);
  void ExecuteParabolicJump(Vec3 initialVelocity);
  float CalculateDragPower(float dragDistance) const;

  bool IsInPhysicsMode() const { return isInPhysicsMode; }
  double JumpStartTime() const { return jumpStartTime; }
  DownwardPull Pull() const {
    return {downwardAccelDelay, downwardAccelForce, downwardAccelDirectionBlend, downwardAccelRampUpTime};
  }

  /// From now on steering and the water's damping act on the ragdoll.
  void SetRagdollHipsRigidbody(Handle<RigidBody> hipsRigidbody) { ragdollHipsRigidbody = hipsRigidbody; }
  void TriggerBuoyancy();
  void ResetFallSoundChannel() { fallSound.Forget(); }

  /// Ends what would run on into the next attempt: an aim with its line, gauge and camera, a swipe trail, a launch
  /// that is under way, the fall sound and the direction arrow.
  void EndAttempt();
  void ResetPhysicsMode();  ///< For a diver that is reset in place.
  void RestoreCharacterControl();

 private:
  static constexpr double kNever = -1;

  enum class LaunchKind { Flick, Drag, Tap, Aimed };
  struct Launch {
    LaunchKind kind;
    float heading;  ///< Yaw.
    Vec3 velocity;  ///< Unused by a flick, which draws its push at the take-off.

    /// Flicks and aimed launches are timed, silence the music and can earn the risky-dive bonus.
    bool IsFullDive() const { return kind == LaunchKind::Flick || kind == LaunchKind::Aimed; }
  };

  void OnCreate() override;
  void OnEnable() override { Current = this; }
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override { CancelGestures(); }

  // Gestures on the cliff top
  void ReadJumpGesture();
  void ReadSwipe();
  void FinishSwipe(bool isOverdue);
  void ReadAim();
  void BeginAim();
  void FinishParabolaAim(bool mayCancel);
  void FinishArrowAim(const ArrowJumpInputUI& gauge);
  void CancelGestures();

  // Launch
  void StopTakingInput();
  Routine TurnAndLaunch(Launch launch);
  Routine TurnTo(float heading);
  void TakeOff(const Launch& launch);
  void SwitchToPhysicsMode();
  void Propel(const Launch& launch);  ///< The launch velocity, then the happenings.
  void ApplyLaunchVelocity(const Launch& launch);
  void ApplyJumpForce(float heading);
  Routine ClearTheEdge();
  void StartCameraFollow(bool easeCloser);
  void PlayLaunchSounds(const Launch& launch);
  void StartWatchers(const Launch& launch) const;
  void WatchForSpeedLines() const;
  float WaterMultiplier() const;

  // Flight
  void ReadDragControl();
  void UpdateDragSteering();
  void EndDragControl();
  void ReadAirControl();
  void SteerInAir(Vec2 swipe);
  void ApplyWaterDamping() const;
  void ApplyDownwardAcceleration() const;
  void ApplyDragSteering() const;
  Handle<RigidBody> SteeredBody() const { return ragdollHipsRigidbody ? ragdollHipsRigidbody : body.rigidBody; }

  DiverBody body;
  Handle<Camera> mainCamera;
  Handle<RigidBody> ragdollHipsRigidbody;
  FallSound fallSound;

  bool isDragging = false;
  Vec2 startTouchPosition;
  double swipeStartTime = 0;
  float calculatedSwipeVelocity = 0;  ///< Pixels a second.

  bool isInPhysicsMode = false;
  bool isBuoyancyActive = false;
  double jumpStartTime = kNever;

  bool isAirControlDragging = false;
  Vec2 airControlStartPosition;
  double lastAirControlTime = kNever;
  int airControlUsedCount = 0;

  std::optional<double> dragStartTime;  ///< Of the latest press, unless it was on the interface.
  bool isDragControlActive = false;
  Vec2 previousDragPosition;
  Vec3 accumulatedDragForce;
  Vec3 accumulatedDragTorque;
};
