#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "flow/scene_contract.h"

class Animator;

/// The figure that throws the player's rock before the diver takes over. Its object needs an animator.
class JumpHumanThrowController : public Component {
 public:
  static constexpr std::string_view THROW_ANIMATION_NAME = "Throw";
  /// A hand more than this many metres above the feet has not been animated yet.
  static constexpr float TPOSE_DETECTION_THRESHOLD = 1.8f;

  float throwAnimationDuration = 1;  ///< Seconds, as are the other times.
  float throwTiming = 0.5f;
  float postThrowDelay = 0.2f;
  Handle<SceneObject> handRockObject;  ///< The rock model in the hand.
  float rockHideDelay = 0.3f;          ///< 0 leaves it there.
  Handle<SceneObject> handLocator;     ///< Where new rocks are made.
  float rotationDuration = 0.25f;
  Vec3 initialPosition = kStandPosition;
  Quat initialRotation;
  bool enableDebugLogs = false;

  static inline Handle<JumpHumanThrowController> Instance;

  void PlayThrowAnimation();  ///< Ignored during a throw.
  void StopThrowAnimation() { currentThrowCoroutine.Stop(); }
  bool IsThrowingAnimation() const { return currentThrowCoroutine.IsRunning(); }
  float GetThrowTiming() const { return throwTiming; }

  /// Turns the shorter way to a heading. A negative duration means `rotationDuration`.
  void RotateToThrowDirection(float targetAngle, float duration = -1);
  void SmoothResetRotation(float duration = -1) { RotateToThrowDirection(0, duration); }
  bool IsRotating() const { return currentRotationCoroutine.IsRunning(); }
  void ResetRotation();  ///< Ends a turn and snaps back to the stand pose.
  void ResetToInitialPosition() { Object().SetPose(initialPosition, initialRotation); }
  Vec3 GetInitialPosition() const { return initialPosition; }
  Quat GetInitialRotation() const { return initialRotation; }

  bool HasHandLocator() const { return static_cast<bool>(handLocator); }
  Vec3 GetHandWorldPosition() const;
  Quat GetHandWorldRotation() const;
  void SetHandRockObject(Handle<SceneObject> rockObject) { handRockObject = rockObject; }
  void HideHandRock() { SetHandRockShown(false); }
  void ResetHandRock() { SetHandRockShown(true); }

  void Hide();
  void Show();

  // Animation events
  void OnThrowStart() const { LogEvent("OnThrowStart"); }
  void OnThrowRelease() const { LogEvent("OnThrowRelease"); }
  void OnThrowComplete() const { LogEvent("OnThrowComplete"); }

  // For debugging
  void TestThrow() { PlayThrowAnimation(); }
  void DebugStatus() const;
  void SaveCurrentPositionAsInitial();

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine AwaitFirstPose();
  Routine Throw();
  Routine Turn(float targetAngle, float duration);
  bool IsHandAnimated() const;
  void SetHandRockShown(bool shown);
  void LogEvent(std::string_view event) const;

  Handle<Animator> animator;
  RoutineHandle currentThrowCoroutine;
  RoutineHandle currentRotationCoroutine;
  bool isAnimatorReady = false;
};
