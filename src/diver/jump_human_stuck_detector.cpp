/*
 * Ends the attempt when a launched body no longer gets anywhere. A start first waits out a delay,
 * then records where and when the watch began; from then on each frame runs two independent tests,
 * one for a body that lies still and one for a body that moves but stays near one spot. Whichever
 * trips first reports a game over and sets a latch that blocks further starts until the reset.
 * When the diver turns into a ragdoll, the same watch moves to the ragdoll's body and begins with
 * a new delay.
 */
#include "diver/jump_human_stuck_detector.h"

#include "engine/physics/rigid_body.h"
#include "flow/game_manager.h"

namespace {

// A body that has stayed this near one spot for this long has stuck as surely as one that lies still, however it is
// pushed about there: a fall to the water leaves it in a second, and a body that rolls or slides on goes farther.
constexpr float kHeldReach = 1;    // Metres.
constexpr float kHeldSeconds = 3;  // Of game time.

}  // namespace

void JumpHumanStuckDetector::OnCreate() {
  monitoredRigidbody = Object().Get<RigidBody>();
  if (monitoredRigidbody) currentTarget = MonitoringTarget::NormalHuman;
}

void JumpHumanStuckDetector::StartMonitoring() {
  if (!hasTriggeredFailed) StartRoutine(BeginAfterDelay());
}

Routine JumpHumanStuckDetector::BeginAfterDelay() {
  co_await WaitSeconds(monitoringStartDelay);
  // Checked again after the wait, during which the attempt may have failed or the body may have
  // been destroyed.
  if (hasTriggeredFailed) co_return;
  if (!monitoredRigidbody) {
    Log::Warning("[korvane] [JumpHumanスタック検知] 監視対象Rigidbodyがnullのため監視開始キャンセル");
    co_return;
  }

  isMonitoring = true;
  // Both tests start from the position at this moment, so time spent during the delay does not
  // count against the diver.
  stillness.Restart(monitoredRigidbody->Object().Position());
  heldAt = monitoredRigidbody->Object().Position();
  heldSince = Time::Now();
}

void JumpHumanStuckDetector::StopMonitoring() {
  isMonitoring = false;
  stillness.Restart(Object().Position());
}

void JumpHumanStuckDetector::SwitchToRagdollMonitoring(Handle<RigidBody> ragdollRigidbody) {
  if (!ragdollRigidbody) {
    return Log::Warning("[korvane] [JumpHumanスタック検知] ラグドールRigidbodyがnullのため切り替えキャンセル");
  }
  // Stopping first keeps the tests off the new body until the delay is over; otherwise the next
  // frame would compare it with positions taken from the old one.
  StopMonitoring();
  monitoredRigidbody = ragdollRigidbody;
  currentTarget = MonitoringTarget::RagdollHuman;
  StartMonitoring();
}

void JumpHumanStuckDetector::ResetStuckDetector() {
  StopMonitoring();
  hasTriggeredFailed = false;
  // Returns the watch to the diver's own body. Monitoring stays off until the next
  // StartMonitoring.
  monitoredRigidbody = Object().Get<RigidBody>();
  currentTarget = MonitoringTarget::NormalHuman;
  SetEnabled(true);
}

void JumpHumanStuckDetector::OnFrame() {
  if (!isMonitoring || hasTriggeredFailed || !monitoredRigidbody) return;

  const Vec3 position = monitoredRigidbody->Object().Position();
  const bool isStill = stillness.Observe(position, Length(monitoredRigidbody->Velocity()),
                                         {stuckVelocityThreshold, stuckDistanceThreshold, positionCheckInterval});
  // Leaving the reach moves the anchor and restarts the clock. A body jostled half a metre either
  // way around the anchor never does so, and fails after 3 seconds even if it is never slow.
  if (Distance(position, heldAt) > kHeldReach) {
    heldAt = position;
    heldSince = Time::Now();
  }
  if ((isStill && stillness.Seconds() >= stuckTimeThreshold) || Time::Since(heldSince) >= kHeldSeconds) OnStuck();
}

void JumpHumanStuckDetector::OnStuck() {
  // Set before the report, and kept even when there is no game manager, so that one stuck body is
  // reported once.
  hasTriggeredFailed = true;
  isMonitoring = false;
  Log::InfoIf(showDebugLogs, "[korvane] [JumpHumanスタック検知] スタックを検知");

  if (!GameManager::Instance) {
    return Log::Error("[korvane] [JumpHumanスタック検知] GameManager.Instanceが見つかりません");
  }
  GameManager::Instance->OnGameOver(/*isWaterLandingFailed=*/false);
}

void JumpHumanStuckDetector::DebugStatus() const {
  Log::Info("[korvane] [JumpHumanスタック検知] monitoring={} target={} timer={:.2f} failed={}", isMonitoring,
            static_cast<int>(currentTarget), stillness.Seconds(), hasTriggeredFailed);
}
