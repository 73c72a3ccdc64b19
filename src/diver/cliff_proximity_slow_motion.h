#pragma once

#include <optional>

#include "engine/scene/component.h"

class JumpHumanCliffImpactDetector;
class JumpHumanController;

/// Counts the risky dives, those that pass close to the cliff, and marks each with slow motion or a notice. All its
/// times are real seconds.
class CliffProximitySlowMotion : public Component {
 public:
  float slowMotionScale = 0.3f;
  float slowDownDuration = 0.2f;
  float speedUpDuration = 0.3f;
  float slowDuration = 0.5f;
  Handle<Collider> proximityCollider;
  float jumpGracePeriod = 1;  ///< After the launch, so that the ledge itself does not count.
  float cooldownTime = 1;
  bool enableDebugLogs = false;

  void SetColliderEnabled(bool enabled);
  void ForceStopSlowMotion();
  void ResetState();

  int RiskyDiveBonusCount() const { return riskyDiveBonusCount; }
  bool IsSlowMotionActive() const { return slowMotion.IsRunning(); }
  bool CanTriggerSlowMotion() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool CanCountRiskyDive() const;
  bool IsArmed() const;
  Routine SlowMotion();
  Routine NotificationCooldown();
  void SwitchCollider(bool on) const;
  void ResumeDetection() const;

  Handle<JumpHumanCliffImpactDetector> cliffDetector;
  Handle<JumpHumanController> walker;
  RoutineHandle slowMotion;
  RoutineHandle cooldown;
  std::optional<double> colliderEnabledTime;
  std::optional<double> lastSlowMotionEndTime;
  int riskyDiveBonusCount = 0;
};
