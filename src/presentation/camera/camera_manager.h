#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Camera;
class JumpHumanController;
class PostProcessing;
class WaterLevelAnimationManager;

/// The one component that moves the game's camera. Its modes are independent flags: the intro, following the rock,
/// following the diver, the landing-point view while aiming, and a fixed view that a drag can nudge.
class CameraManager : public Component {
 public:
  using Easing = float (*)(float progress);

  static constexpr std::string_view PREF_KEY_INTRO_CAMERA_SHOWN = "IntroCameraShown";
  static inline const Vec3 SKIP_THROW_CAMERA_POSITION{0.175f, 15.24f, -5.275f};
  static inline const Vec3 SKIP_THROW_CAMERA_ROTATION{77.471f, 0, 0};

  static inline Handle<CameraManager> Instance;

  Handle<Camera> mainCamera;
  Handle<Camera> subCamera;  ///< Shows the intro. Required.
  Handle<PostProcessing> globalVolume;
  float fisheyeIntensityFadeDuration = 0.5f;

  // Intro
  float switchDuration = 1;
  float subCameraMoveDistance = 0.5f;  ///< Metres of rise.
  float moveSmoothness = 2;            ///< Exponent of the ease-out.

  // Reset to the start pose
  bool enablePositionReset = true;
  bool useAnimatedReset = true;
  float resetDuration = 0;
  Easing resetCurve = SmoothStep;
  bool debugPositionReset = false;

  // Fixed view
  bool enableWaterAnimCameraOffset = true;
  Handle<WaterLevelAnimationManager> waterAnimationManager;
  float maxCameraOffsetDistance = 2;
  float offsetMoveTime = 0.15f;
  float offsetReturnTime = 0.25f;
  float waterAnimOffsetSensitivity = 1.5f;
  bool debugWaterAnimOffset = false;

  // Following the rock
  bool enableRockFollowing = true;
  float rockFollowDeadZoneMargin = 0.2f;  ///< Share of the view, from each edge.
  float rockFollowSmoothSpeed = 4;
  float rockLandingTransitionTime = 0;
  bool debugRockFollowing = false;

  // Following the diver. Offsets are along the world's axes.
  Vec3 followOffset{0, 5, -8};
  Vec3 followOffset2{0, 3, -5};  ///< Eased to after a flick, drag or tap.
  float followOffset2SmoothSpeed = 4;
  float followSmoothTime = 0.15f;
  Vec3 lookAtOffset;
  Vec3 followOffsetUnderwater{0, -2, -5};
  float underwaterTransitionTime = 1;
  float jumpHumanTransitionDuration = 0.5f;
  Easing jumpHumanTransitionCurve = SmoothStep;

  // Effects of the fall. The thresholds are vertical speeds, in metres a second.
  float minShakeSpeedThreshold = 5;
  float maxShakeSpeedThreshold = 20;
  float maxShakeIntensity = 0.3f;
  float baseFOV = 60;
  float minFOV = 45;  ///< At full speed.
  float minZoomSpeedThreshold = 5;
  float maxZoomSpeedThreshold = 25;
  float fovSmoothSpeed = 5;
  float maxDistanceReduction = 3;
  float minDistanceSpeedThreshold = 5;
  float maxDistanceSpeedThreshold = 25;
  float distanceSmoothSpeed = 5;
  float minMotionBlurSpeedThreshold = 5;
  float maxMotionBlurSpeedThreshold = 25;
  float maxMotionBlurIntensity = 1;
  float motionBlurSmoothSpeed = 5;

  // Landing-point view
  float landingPointCameraZOffset = 0;
  float landingCameraSmoothTime = 0.1f;
  float cameraReturnDuration = 0.5f;

  bool IsSwitching() const { return isSwitching; }
  bool HasStarted() const { return hasStarted; }
  bool IsResetting() const { return isResetting; }
  bool IsFollowingRock() const { return isFollowingRock; }
  bool IsFollowingTarget() const { return isFollowingTarget; }
  bool IsTransitioningToJumpHuman() const { return isTransitioningToJumpHuman; }
  bool IsTransitioningAfterLanding() const { return moveAfterLanding.IsRunning(); }
  bool IsLandingPointCameraMode() const { return landingPointReturnPose.has_value(); }

  /// Called once, when the intro ends. Without an intro that is in this component's start, so register before it.
  void SetOnCameraSwitchCompleteCallback(std::function<void()> callback);
  void SkipIntroCamera();

  void SaveGameStartPosition();  ///< Only the first call counts.
  /// Both resets also end the held views and the move after a landing. Neither stops following.
  void ForceResetCameraPosition(std::function<void()> onComplete = {});
  void InstantResetCameraPosition();

  void StartFollowingRock(Handle<SceneObject> rock);
  void StopFollowingRock();
  void OnRockLanded(Handle<SceneObject> jumpHuman);

  void StartFollowingJumpHuman(Handle<SceneObject> target);  ///< Glides to the follow pose first.
  void StartFollowingJumpHumanImmediate(Handle<SceneObject> target);
  void StopFollowingJumpHuman();
  void StartTransitionToFollowOffset2();
  void ConfigureFollowSettings(Vec3 offset, float smoothTime);
  void SwitchToUnderwaterCamera(Handle<SceneObject> player);
  void NotifyPlayerUnderwater();

  void StartLandingPointCamera(Vec3 playerPosition, Vec3 waterSurfacePoint);
  void UpdateLandingPointCamera(Vec3 playerPosition, Vec3 waterSurfacePoint);
  void EndLandingPointCameraImmediate();
  Routine EndLandingPointCameraSmooth();

  void StartWaitingForJumpInput() { isWaitingForJumpInput = true; }
  void StopWaitingForJumpInput() { isWaitingForJumpInput = false; }
  void ResetWaterAnimationFlags();

  /// A shake shows only while the camera follows the diver.
  void TriggerShake(float intensity, float duration);
  void SetShakeOffset(Vec3 offset) { currentShakeOffset = offset; }

  // For development
  void ForceSwitchToMainCamera();
  void ResetSubCameraPosition();
  void TestCameraReset();
  void DebugStatus() const;
  void DebugResetStatus() const;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  SceneObject& Eye() const;  ///< The main camera's object.
  Pose CurrentPose() const;
  static Pose SkipThrowPose();
  void SetPose(const Pose& pose) const;
  void SetPoseBetween(const Pose& from, const Pose& to, float share) const;
  Routine MoveTo(Pose goal, float duration, Easing easing);

  // Intro and resets
  bool ValidateCameras();
  void PrepareIntroCameras();
  void StartCameraSequence();
  Routine PlayIntro();
  void FinishIntro();
  void UseMainCamera(bool useMain) const;
  void NotifySwitchComplete();
  void BeginReset();
  Routine AnimateReset(std::function<void()> onComplete);

  // Following
  void FollowRock() const;
  Routine MoveToDiverAfterLanding(Handle<SceneObject> diver);
  Routine SmoothTransitionToJumpHuman(Handle<SceneObject> target);
  Routine EaseToFollowOffset2();
  bool CanFollow(Handle<SceneObject> target) const;
  void SetFollowTarget(Handle<SceneObject> target);
  Pose FollowPose(const SceneObject& target) const;
  void FollowDiver();
  Vec3 FollowFocus() const;
  Vec3 BlendedFollowOffset() const;
  Handle<JumpHumanController> DiverFollowedUnderwater() const;
  void UpdateUnderwaterBlend();
  void BeginUnderwaterBlend(bool isUnderwater);
  void ClearUnderwaterState();

  // Fixed view
  bool IsFixed() const;
  void UpdateFixedView();
  void ReadFixedViewDrag();
  void EndFixedViewDrag();
  Vec3 DragOffset(Vec2 drag) const;
  void ClearFixedView();

  // Lens and effects of the fall
  std::optional<float> FallSpeed() const;
  void UpdateDistanceOffset();
  void ApplyVelocityShake() const;
  void UpdateDollyZoom() const;
  void UpdateMotionBlur() const;
  void ResetVelocityEffects();
  void SetUpFisheye();
  void SetUpMotionBlur() const;
  void FadeInFisheye(bool onSkipThrowLevel);

  bool hasStarted = false;
  bool isSwitching = false;
  Vec3 subCameraStartPosition;
  RoutineHandle intro;
  std::vector<std::function<void()>> onCameraSwitchComplete;

  std::optional<Pose> gameStartPose;
  bool isResetting = false;

  Handle<SceneObject> followingRock;
  bool isFollowingRock = false;
  RoutineHandle moveAfterLanding;
  float fixedCameraY = 0;

  Handle<SceneObject> followTarget;
  Handle<SceneObject> animatorHipsBone;
  bool isFollowingTarget = false;
  bool isTransitioningToJumpHuman = false;
  bool isTransitioningToOffset2 = false;
  Vec3 currentFollowOffset;
  Vec3 followVelocity;
  Vec3 currentShakeOffset;
  float currentDistanceOffset = 0;
  float targetFisheyeIntensity = 0;

  bool isPlayerUnderwater = false;
  bool isTransitioningToUnderwater = false;
  float underwaterTransitionElapsed = 0;
  Vec3 underwaterTransitionStartOffset;

  bool isWaitingForJumpInput = false;
  std::optional<Vec3> baseCameraPosition;           ///< Set while the view is fixed.
  std::optional<Vec2> waterAnimTouchStartPosition;  ///< Set while a finger nudges it.
  Vec3 currentCameraOffset;
  Vec3 targetCameraOffset;
  Vec3 cameraOffsetVelocity;

  std::optional<Pose> landingPointReturnPose;  ///< Set during the landing-point view.
  Vec3 landingCameraVelocity;
};
