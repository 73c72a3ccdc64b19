#pragma once

#include <optional>

#include "engine/scene/component.h"

class Camera;
class RigidBody;

/// Lets the player nudge the ragdoll by swipes and taps, and buoys it up for a while in the water.
class JumpHumanRagdollSwipeController : public Component {
 public:
  float forceMultiplier = 1;  ///< Impulse of one push.
  Vec3 torqueStrength{0.5f};  ///< Bounds of a push's random spin.
  float buoyancyDuration = 2;
  float buoyancyForce = 10;
  float cooldownTime = 0.1f;
  float minSwipeDistance = 30;  ///< Pixels.
  float tapThresholdDistance = 30;
  bool enableDebugLogs = true;

  void EnableRagdollSwipe(Handle<RigidBody> ragdollHipsRigidbody);
  void DisableRagdollSwipe();
  void ResetState() { DisableRagdollSwipe(); }
  void TriggerBuoyancy();
  bool IsRagdollActive() const { return static_cast<bool>(hipsRigidbody); }
  void DebugStatus() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void FinishGesture(Vec2 swipe);
  void PushTowardTap();
  void Push(Vec2 onScreen);

  Handle<Camera> mainCamera;
  Handle<RigidBody> hipsRigidbody;
  std::optional<Vec2> swipeStartPosition;  ///< Set during a gesture.
  std::optional<double> lastSwipeTime;
  std::optional<double> buoyancyStartTime;  ///< Set while lifting.
};
