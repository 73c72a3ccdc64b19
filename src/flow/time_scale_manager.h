#pragma once

#include "engine/scene/component.h"

/// Decides by priority who sets the speed of game time, and keeps the physics step in proportion.
class TimeScaleManager : public Component {
 public:
  enum class Priority { None = 0, ProximitySlowMotion = 1, ImpactEffect = 2, FastForward = 3, ForceReset = 100 };

  static inline Handle<TimeScaleManager> Instance;

  /// Granted unless a higher priority is in force.
  bool RequestTimeScale(float scale, Priority priority);
  /// Returns to normal time only when `priority` is the one in force.
  void ReleaseTimeScale(Priority priority);
  bool StartFastForward(float speedMultiplier) { return RequestTimeScale(speedMultiplier, Priority::FastForward); }
  void StopFastForward() { ReleaseTimeScale(Priority::FastForward); }
  void ForceResetTimeScale();

  bool IsFastForwarding() const { return currentPriority == Priority::FastForward; }
  Priority GetCurrentPriority() const { return currentPriority; }
  bool IsTimeScaleModified() const { return currentPriority != Priority::None; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Apply(float scale) const;

  Priority currentPriority = Priority::None;
  float baseFixedDeltaTime = Time::kBasePhysicsStep;
};

/// Back to normal time, whoever owns it: through the manager when there is one, else directly.
void ResetTimeScale();
