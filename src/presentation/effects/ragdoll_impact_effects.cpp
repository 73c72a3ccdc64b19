/*
 * Plays a hit sound, cuts the fall sound and shakes the camera when a strike is reported.
 * `TriggerImpactEffects` asks `ReasonToSkip` first and then starts `PlaySequence`, which holds
 * `isEffectPlaying` while `Shake` runs beside it. The red flash and the slow motion are routines
 * of their own, started by separate calls. One instance lives across scenes and owns the flash
 * canvas. `ForceStopAllEffects` stops the three stored routines and then resets the time scale and
 * the overlay.
 */
#include "presentation/effects/ragdoll_impact_effects.h"

#include "diver/fall_sound.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "flow/game_constants.h"
#include "flow/game_sound.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/time_scale_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_shake.h"

namespace {

// Real seconds.
constexpr float kShakeDuration = 0.5f;
// Outlasts the shake by 0.2 seconds, so the shake is over before the sequence drops its handle and
// the next strike is let in.
constexpr float kSequenceDuration = 0.7f;
constexpr float kFlashRise = 0.05f;
constexpr float kFlashFall = 0.3f;

constexpr float kFlashPeakAlpha = 0.8f;
constexpr int kOverlaySortingOrder = 9999;

// `format_string` checks the text against the argument types at compile time. The arguments are
// evaluated even when the logs are off, so keep them cheap.
template <class... Args>
void Trace(fmt::format_string<Args...> text, Args&&... args) {
  Log::InfoIf(GameConstants::ENABLE_EFFECT_LOGS(), text, std::forward<Args>(args)...);
}

// The manager is used when there is one. The direct path writes and logs only if the scale is not
// already 1.
void ForceNormalTime() {
  if (TimeScaleManager::Instance) {
    TimeScaleManager::Instance->ForceResetTimeScale();
    Trace("[korvane] ⏰ Time scale forced to normal (via TimeScaleManager)");
  } else if (Time::Scale() != 1) {
    Time::SetScale(1);
    Trace("[korvane] ⏰ Time scale forced to normal (direct)");
  }
}

}  // namespace

void RagdollImpactEffects::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  Object().KeepAcrossScenes();
  BuildOverlay();
}

void RagdollImpactEffects::OnDestroy() {
  ForceStopAllEffects();
  // The canvas was created as an object of its own, so it has to be destroyed by hand.
  if (flashCanvas) flashCanvas->Destroy();
  Trace("[korvane] RagdollImpactEffects destroyed and cleaned up");
}

void RagdollImpactEffects::BuildOverlay() {
  flashCanvas = Scene::Create("ImpactFlashCanvas");
  flashCanvas->KeepAcrossScenes();  // Like its owner; otherwise the stage cleanup would sweep it away by name.
  AddCanvas(*flashCanvas, kOverlaySortingOrder).referenceResolution = Vec2(1920, 1080);
  flashImage = AddImage(*flashCanvas, "FlashOverlay", Place::Fill(), nullptr);
  flashOverlay = flashImage->Object();
  HideOverlay();
}

void RagdollImpactEffects::TriggerImpactEffects(std::string_view effectType) {
  if (const std::string_view reason = ReasonToSkip(); !reason.empty()) {
    return Trace("{}, skipping {}", reason, effectType);
  }
  PlayEffect("humanCollision");
  StopEffect(FallSound::kName);
  // The routine runs on after this call returns, when the text behind the view may be gone, so it
  // gets its own copy.
  StartRoutine(PlaySequence(std::string(effectType)));
}

std::string_view RagdollImpactEffects::ReasonToSkip() const {
  if (!enableOverTheTopEffects) return "Effects disabled";
  if (isEffectPlaying) return "🚫 Effect already playing";
  if (flashOverlay && flashOverlay->IsActive()) return "🚫 Flash overlay already active";
  return {};
}

Routine RagdollImpactEffects::PlaySequence(std::string effectType) {
  isEffectPlaying = true;
  // Clears the flag however the coroutine ends; if it stayed set, later strikes would be skipped.
  // The reference to `effectType` holds, because a coroutine's parameters live in its frame and
  // outlast this guard.
  const ScopeExit rearm([this, &effectType] {
    isEffectPlaying = false;
    Trace("🔄 Effect flag reset for {}", effectType);
  });
  shake = StartRoutine(Shake());
  RegisterForCleanup(shake, "RagdollShakeEffect");
  co_await WaitRealSeconds(kSequenceDuration);
  shake = {};
  Trace("✨ {} camera shake completed (waited {:.1f}s real time)", effectType, kSequenceDuration);
}

Routine RagdollImpactEffects::Shake() {
  if (!CameraManager::Instance) {
    Log::WarningIf(GameConstants::ENABLE_EFFECT_LOGS(), "CameraManager not found for shake effect");
    co_return;
  }
  co_await ShakeCamera(cameraShakeIntensity, kShakeDuration, Clock::Real);
  Trace("📳 Camera shake completed");
}

void RagdollImpactEffects::ForceStopAllEffects() {
  // `exchange` empties the member before the old routine is stopped, so anything that runs during
  // the stop finds no stale handle.
  for (RoutineHandle* routine : {&flash, &shake, &timeSlow}) std::exchange(*routine, {}).Stop();
  ForceCleanupEffects();
  isEffectPlaying = false;
}

void RagdollImpactEffects::ForceCleanupEffects() {
  ForceNormalTime();
  if (flashOverlay) {
    HideOverlay();
    Trace("[korvane] 💥 Flash overlay hidden");
  }
  Trace("[korvane] 📷 Camera shake cleanup (position not forced)");
}

void RagdollImpactEffects::StartFlash() {
  // A new flash replaces the running one, whereas a slow-down in progress is left alone.
  flash.Stop();
  flash = StartRoutine(Flash());
}

Routine RagdollImpactEffects::Flash() {
  if (!flashOverlay || !flashImage) {
    Log::Warning("Flash overlay not initialized");
    co_return;
  }
  // An overlay still showing from an interrupted flash is hidden until the end of the frame, so
  // that the new flash starts from nothing.
  if (flashOverlay->IsActive()) {
    HideOverlay();
    co_await EndOfFrame();
  }
  if (flashOverlay) flashOverlay->SetActive(true);
  co_await Tween(
      kFlashRise, [this](float progress) { SetFlashAlpha(kFlashPeakAlpha * progress); }, Clock::Real);
  // At a progress of 0.5 the alpha is 0.8 * 0.5 = 0.4, and at 1 it reaches zero, so the overlay
  // can be switched off without a jump.
  co_await Tween(
      kFlashFall, [this](float progress) { SetFlashAlpha(kFlashPeakAlpha * (1 - progress)); }, Clock::Real);
  HideOverlay();
  Trace("💥 Flash effect completed and cleaned up");
}

void RagdollImpactEffects::StartTimeSlow() {
  // A second run begun midway would take the slowed scale for `scaleBefore` and restore that at
  // its end, leaving the game slow.
  if (!timeSlow.IsRunning()) timeSlow = StartRoutine(SlowTime());
}

Routine RagdollImpactEffects::SlowTime() {
  const float scaleBefore = Time::Scale();
  Trace("⏱️ Time slow starting: {}x speed for {}s", timeSlowEffect, timeSlowDuration);
  Time::SetScale(timeSlowEffect);
  co_await WaitRealSeconds(timeSlowDuration);
  Time::SetScale(scaleBefore);
  Trace("⏰ Time slow completed");
}

void RagdollImpactEffects::SetFlashAlpha(float alpha) {
  if (flashImage) flashImage->color = impactFlashColor.WithAlpha(alpha);
}

void RagdollImpactEffects::HideOverlay() {
  if (flashOverlay) flashOverlay->SetActive(false);
  // Clearing the alpha as well keeps the next activation from showing the old colour before its
  // first tween step.
  SetFlashAlpha(0);
}
