/*
 * Counts a risky dive when the proximity trigger touches a cliff in mid-air, and answers it with
 * slow motion or, if the level has that off, a notification. Either way the collider goes off and
 * a routine later turns it on again. Waits and tweens run on real time, since scaled time would
 * stretch them along with the effect.
 */
#include "diver/cliff_proximity_slow_motion.h"

#include "diver/jump_human_controller.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "engine/core/scope_exit.h"
#include "engine/physics/collider.h"
#include "flow/levels/level_table.h"
#include "flow/scene_contract.h"
#include "flow/time_scale_manager.h"
#include "interface/ui_manager.h"

namespace {

constexpr auto kPriority = TimeScaleManager::Priority::ProximitySlowMotion;

void RequestScale(float scale) {
  if (!TimeScaleManager::Instance) return Time::SetScale(scale);
  TimeScaleManager::Instance->RequestTimeScale(scale, kPriority);
}

void ReleaseScale() {
  if (!TimeScaleManager::Instance) return Time::SetScale(1);
  TimeScaleManager::Instance->ReleaseTimeScale(kPriority);
}

// A time that was never set counts as passed, so the first dive has no cooldown to wait for.
bool HasPassed(float seconds, std::optional<double> since) { return !since || Time::RealNow() - *since >= seconds; }

}  // namespace

void CliffProximitySlowMotion::OnCreate() {
  cliffDetector = Object().Get<JumpHumanCliffImpactDetector>();
  walker = Object().Get<JumpHumanController>();
}

void CliffProximitySlowMotion::OnStart() {
  if (proximityCollider) proximityCollider->isTrigger = true;
  SwitchCollider(false);
}

void CliffProximitySlowMotion::SetColliderEnabled(bool enabled) {
  SwitchCollider(enabled);
  // Starts the grace period. ResumeDetection switches the collider directly, so it does not start
  // another.
  if (proximityCollider && enabled) colliderEnabledTime = Time::RealNow();
}

void CliffProximitySlowMotion::ForceStopSlowMotion() {
  slowMotion.Stop();
  ResetTimeScale();
  SwitchCollider(false);
}

void CliffProximitySlowMotion::ResetState() {
  slowMotion.Stop();
  cooldown.Stop();
  // Forgets both times, so a new dive is not held back by the last one.
  colliderEnabledTime = lastSlowMotionEndTime = std::nullopt;
  riskyDiveBonusCount = 0;
  SwitchCollider(false);
}

bool CliffProximitySlowMotion::CanTriggerSlowMotion() const {
  return TableEnables(&LevelTable::enableSlowMotionEffect) && IsArmed();
}

bool CliffProximitySlowMotion::CanCountRiskyDive() const {
  return TableEnables(&LevelTable::enableZumoClipMode) && TableEnables(&LevelTable::enableRiskyDiveBonus) &&
         !cooldown.IsRunning() && IsArmed();
}

bool CliffProximitySlowMotion::IsArmed() const {
  // A missing detector or walker counts as a dive still under way.
  const bool isDiveOver = (cliffDetector && cliffDetector->HasCollided()) || (walker && walker->IsInWater());
  return !IsSlowMotionActive() && !isDiveOver && HasPassed(jumpGracePeriod, colliderEnabledTime) &&
         HasPassed(cooldownTime, lastSlowMotionEndTime);
}

void CliffProximitySlowMotion::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != Tag::kCliff || !CanCountRiskyDive()) return;

  ++riskyDiveBonusCount;
  Log::InfoIf(enableDebugLogs, "[korvane] [危険ダイブ] {}回目", riskyDiveBonusCount);
  // Keeps the same pass along the cliff from counting twice.
  SwitchCollider(false);

  if (TableEnables(&LevelTable::enableSlowMotionEffect)) {
    slowMotion = StartRoutine(SlowMotion());
  } else {
    if (UIManager::Instance) UIManager::Instance->ShowRiskyDiveNotification();
    cooldown = StartRoutine(NotificationCooldown());
  }
}

Routine CliffProximitySlowMotion::SlowMotion() {
  const ScopeExit release(ReleaseScale);  // Also when the diver is removed in mid-air.
  // Eases out, while speedUp eases in. With a scale of 0.2, both are at 0.4 halfway through: 1 -
  // 0.8 * 0.75 and 0.2 + 0.8 * 0.25.
  const auto slowDown = [this](float t) { RequestScale(Lerp(1.0f, slowMotionScale, 1 - (1 - t) * (1 - t))); };
  const auto speedUp = [this](float t) { RequestScale(Lerp(slowMotionScale, 1.0f, t * t)); };

  co_await Tween(slowDownDuration, slowDown, Clock::Real);
  co_await WaitRealSeconds(slowDuration);
  co_await Tween(speedUpDuration, speedUp, Clock::Real);

  // Set only when the routine runs to its end. The collider returns at once, but IsArmed turns
  // contacts away until cooldownTime has passed.
  lastSlowMotionEndTime = Time::RealNow();
  ResumeDetection();
}

Routine CliffProximitySlowMotion::NotificationCooldown() {
  // Here the collider itself stays off for the whole cooldown.
  co_await WaitRealSeconds(cooldownTime);
  ResumeDetection();
}

void CliffProximitySlowMotion::SwitchCollider(bool on) const {
  if (proximityCollider) proximityCollider->SetEnabled(on);
}

void CliffProximitySlowMotion::ResumeDetection() const {
  // After an impact, or without a detector, the collider stays off.
  if (cliffDetector && !cliffDetector->HasCollided()) SwitchCollider(true);
}
