/*
 * Times how long a thrown rock lies still and reports it at most once until ResetStuckDetector.
 * StartMonitoring merely begins a wait; MonitorAfterDelay then sets isMonitoring, without which
 * OnFrame does nothing. OnRockThrown belongs before it, as the grace period runs from its
 * timestamp.
 */
#include "throwing/rock_stuck_detector.h"

#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/physics/rigid_body.h"
#include "flow/game_manager.h"

void RockStuckDetector::OnCreate() {
  rb = Object().Get<RigidBody>();
  if (!rb) SetEnabled(false);
}

void RockStuckDetector::StartMonitoring() {
  if (!hasTriggeredFailed) StartRoutine(MonitorAfterDelay());
}

Routine RockStuckDetector::MonitorAfterDelay() {
  co_await WaitSeconds(monitoringStartDelay);
  // Tested again after the wait, since monitoring begun earlier may have reported meanwhile.
  if (hasTriggeredFailed) co_return;
  isMonitoring = true;
  stillness.Restart(Object().Position());
}

void RockStuckDetector::StopMonitoring() {
  isMonitoring = false;
  // Drops the stillness gathered so far, so that it cannot count towards a later monitoring.
  stillness.Restart(Object().Position());
}

void RockStuckDetector::ResetStuckDetector() {
  StopMonitoring();
  hasTriggeredFailed = false;
}

void RockStuckDetector::OnFrame() {
  if (!isMonitoring || !rb || Time::Since(throwTime) < THROW_GRACE_PERIOD) return;
  const StillnessTimer::Limits limits{stuckVelocityThreshold, stuckDistanceThreshold, positionCheckInterval};
  if (stillness.Observe(Object().Position(), Length(rb->Velocity()), limits) &&
      stillness.Seconds() >= stuckTimeThreshold) {
    OnRockStuck();
  }
}

void RockStuckDetector::OnRockStuck() {
  isMonitoring = false;
  // Set before the exits below, so a stop that is excused by a flying or swimming diver also uses
  // up the report.
  hasTriggeredFailed = true;
  Log::InfoIf(showDebugLogs, "[korvane] [岩スタック検知] 停止: {}", Object().Position());
  if (flickController && flickController->IsInPhysicsMode()) return;
  if (humanController && humanController->IsInWater()) return;
  if (GameManager::Instance) GameManager::Instance->OnGameOver(/*isWaterLandingFailed=*/false);
}

void RockStuckDetector::DebugStatus() const {
  Log::Info("[korvane] [岩スタック検知] monitoring: {}, timer: {:.2f}/{}, speed: {:.2f}/{}, moved: {:.2f}/{}",
            isMonitoring, stillness.Seconds(), stuckTimeThreshold, rb ? Length(rb->Velocity()) : 0,
            stuckVelocityThreshold, stillness.MovedSinceCheck(Object().Position()), stuckDistanceThreshold);
}
