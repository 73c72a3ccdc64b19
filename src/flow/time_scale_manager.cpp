/*
 * Holds one priority at a time and applies its speed to game time and physics step together.
 */
#include "flow/time_scale_manager.h"

void TimeScaleManager::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  Object().KeepAcrossScenes();
  baseFixedDeltaTime = Time::PhysicsStep();
}

void TimeScaleManager::OnDestroy() {
  // A duplicate destroyed in OnCreate must not reset the time that the real manager controls.
  if (Instance.Get() == this) ForceResetTimeScale();
}

bool TimeScaleManager::RequestTimeScale(float scale, Priority priority) {
  // Equal priority passes, so the latest request of a rank wins.
  if (priority < currentPriority) return false;
  currentPriority = priority;
  Apply(scale);
  return true;
}

void TimeScaleManager::ReleaseTimeScale(Priority priority) {
  if (priority == currentPriority) ForceResetTimeScale();
}

void TimeScaleManager::ForceResetTimeScale() {
  currentPriority = Priority::None;
  Apply(1);
}

// With a base step of 0.02, scales 0.5 and 2 both give 0.01.
void TimeScaleManager::Apply(float scale) const {
  Time::SetScale(scale);
  // The step shrinks both ways: slow motion stays smooth, and a fast-forwarded ragdoll stays in one piece.
  Time::SetPhysicsStep(scale > 0 ? baseFixedDeltaTime * std::min(scale, 1 / scale) : baseFixedDeltaTime);
}

void ResetTimeScale() {
  if (TimeScaleManager::Instance) {
    TimeScaleManager::Instance->ForceResetTimeScale();
  } else {
    Time::SetScale(1);
  }
}
