#pragma once

#include "engine/scene/component.h"
#include "flow/utility/stillness_timer.h"

class RigidBody;

/// Fails the attempt when the launched diver, or its ragdoll, has come to rest short of the water.
class JumpHumanStuckDetector : public Component {
 public:
  enum class MonitoringTarget { None, NormalHuman, RagdollHuman };

  float stuckVelocityThreshold = 0.1f;  ///< Metres a second.
  float stuckDistanceThreshold = 0.2f;  ///< Metres between two position checks.
  float positionCheckInterval = 0.5f;
  float stuckTimeThreshold = 0.5f;
  float monitoringStartDelay = 1;
  bool showDebugLogs = false;

  void StartMonitoring();  ///< After `monitoringStartDelay`.
  /// Does not call off a start that is still waiting.
  void StopMonitoring();
  void SwitchToRagdollMonitoring(Handle<RigidBody> ragdollRigidbody);
  void ResetStuckDetector();
  bool IsMonitoring() const { return isMonitoring; }
  void DebugStatus() const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine BeginAfterDelay();
  void OnStuck();

  Handle<RigidBody> monitoredRigidbody;
  MonitoringTarget currentTarget = MonitoringTarget::None;
  bool isMonitoring = false;
  bool hasTriggeredFailed = false;
  StillnessTimer stillness;
  // Where the body has stayed near since when: one that the player keeps pushing is never slow for long, yet held
  // against the rock it goes nowhere.
  Vec3 heldAt;
  double heldSince = 0;
};
