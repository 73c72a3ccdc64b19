#pragma once

#include <functional>

#include "engine/scene/component.h"

class Camera;
class LevelManager;
class MeshRenderer;
class RigidBody;

/// Reads the throw gesture while its rock waits, unseen, in the thrower's hand (rock_controller.cpp), and launches the
/// rock once the thrower's arm has swung (rock_controller_launch.cpp). The launch disables it.
class RockController : public Component {
 public:
  enum class RespawnPreset { VeryFast, Fast, Normal, Slow, VerySlow, Custom };

  float minPower = 8;  ///< The flick's impulse at the slowest swipe.
  float maxPower = 25;
  float verticalAngle = 15;    ///< The flick's pitch is this, plus its share of the range, less the correction.
  float depthAngleRange = 15;  ///< Degrees added at the fastest swipe.
  float throwDelay = 0.8f;     ///< Seconds from the gesture to the launch.
  float angleCorrection = 60;
  float minVerticalAngle = -80;
  float maxSwipeVelocity = 3200;  ///< Pixels a second that give full power.
  float maxSwipeInputTime = 2;    ///< Seconds, for the swipe trail.

  float tapDistanceThreshold = 50;  ///< Pixels.
  float tapThrowAngle = 45;
  float tapThrowMaxForce = 100;
  float tapThrowMinForce = 1;
  LayerMask tapGroundLayers = MaskOf(0);

  float flickTimeThreshold = 0.5f;  ///< Seconds of holding that make a drag.
  float swipeForceEndTime = 0.5f;   ///< Seconds after which a flick fires by itself, where only flicks are allowed.
  float dragThrowAngle = 45;
  float dragMinPower = 10;

  bool enableWaterBasedThrow = true;
  Handle<LevelManager> levelManager;  ///< Looked up when not set.
  float waterThrowMultiplierMin = 0.5f;
  float waterThrowMultiplierMax = 1;

  float respawnDelay = 1;  ///< Seconds.
  bool showRespawnDebug = false;
  RespawnPreset quickPreset = RespawnPreset::Normal;

  static bool IsTapThrowEnabled();
  static bool IsDragThrowEnabled();
  static bool IsPointerOverUI();
  float CalculateWaterBasedMultiplier() const;

  void StartRespawnTimer();
  void ForceStopRespawnTimer() { respawnTimerCoroutine.Stop(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { EndSwipe(); }

  void HandleInput();
  bool BeginSwipe();
  void ContinueSwipe();
  void ReleaseSwipe();
  void ThrowByGesture(Vec2 swipe);
  Vec2 MeasureSwipe();
  void EndSwipe();
  Routine RespawnLater();

  void AcceptGesture();
  void StartThrowDelay(Vec2 swipe);
  void ExecuteTapThrow(Vec2 tapPosition);
  void ExecuteDragThrow(Vec2 swipe);
  float CalculateDragThrowPower(float dragDistance) const;
  void BeginThrow(float heading, std::function<void()> launch);
  Routine ThrowAfterDelay(std::function<void()> launch);
  void DropRock(float heading);
  void DropRockWithVelocity(Vec3 velocity);
  void DropRockWithDragPower(float power, float heading);
  bool TryLetGo();
  void FinishLaunch();
  void SetVisible(bool visible);

  Handle<RigidBody> rb;
  Handle<Camera> mainCamera;
  Handle<MeshRenderer> rockMeshRenderer;
  Vec2 startTouchPosition;
  double swipeStartTime = 0;
  float calculatedSwipeVelocity = 0;
  bool isDragging = false;
  bool isThrowDelayActive = false;
  RoutineHandle throwDelayCoroutine;
  RoutineHandle respawnTimerCoroutine;
};
