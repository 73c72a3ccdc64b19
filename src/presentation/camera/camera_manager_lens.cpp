// What sells the speed of the fall: dolly zoom, shake, motion blur and the fisheye lens.

#include "diver/jump_human_flick_jump_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "flow/game_constants.h"
#include "flow/levels/level_table.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_shake.h"

namespace {

constexpr float kMinShake = 0.001f;
constexpr float kFadedOutShare = 0.1f;

/// How far `speed` has come from the lower threshold to the upper, 0..1.
float Ramp(float speed, float lower, float upper) { return upper > lower ? InverseLerp(lower, upper, speed) : 0; }

}  // namespace

/// Zero for a diver on foot; nothing when the camera's target is no diver, such as a ragdoll.
std::optional<float> CameraManager::FallSpeed() const {
  if (!followTarget) return {};
  const Handle<RigidBody> body = followTarget->Get<RigidBody>();
  const Handle<JumpHumanFlickJumpController> jumper = followTarget->Get<JumpHumanFlickJumpController>();
  if (!body || !jumper) return {};
  // Only the vertical part counts, and its sign is dropped, so rising reads the same as falling.
  return jumper->IsInPhysicsMode() ? std::abs(body->Velocity().y) : 0;
}

void CameraManager::UpdateDistanceOffset() {
  // With dolly zoom off the speed counts as 0 and the offset eases back to zero. A target that is
  // no diver gives no speed, and the offset stays as it is.
  const std::optional<float> speed = TableEnables(&LevelTable::enableDollyZoom) ? FallSpeed() : 0;
  if (!speed) return;

  // With thresholds of 10 and 30 and a maximum of 4 m, a speed of 20 is halfway up the ramp and
  // asks for 2 m.
  const float goal = maxDistanceReduction * Ramp(*speed, minDistanceSpeedThreshold, maxDistanceSpeedThreshold);
  currentDistanceOffset = Lerp(currentDistanceOffset, goal, distanceSmoothSpeed * Time::RealDelta());
}

void CameraManager::ApplyVelocityShake() const {
  const float reach = maxShakeIntensity * Ramp(FallSpeed().value_or(0), minShakeSpeedThreshold, maxShakeSpeedThreshold);
  // The jolt is turned into the camera's own axes, so it shifts the picture sideways and up or
  // down but not along the view.
  if (reach >= kMinShake) Eye().Move(Eye().Rotation() * Jolt(reach));
}

void CameraManager::UpdateDollyZoom() const {
  // Here a level without dolly zoom leaves the field of view untouched, unlike
  // UpdateDistanceOffset, which goes on easing.
  const std::optional<float> speed = TableEnables(&LevelTable::enableDollyZoom) ? FallSpeed() : std::nullopt;
  if (!speed) return;

  // The view narrows with speed: from 60 degrees toward 40, a speed halfway between the thresholds
  // asks for 50.
  const float goal = Lerp(baseFOV, minFOV, Ramp(*speed, minZoomSpeedThreshold, maxZoomSpeedThreshold));
  mainCamera->fieldOfView = Lerp(mainCamera->fieldOfView, goal, fovSmoothSpeed * Time::RealDelta());
}

void CameraManager::ResetVelocityEffects() {
  if (mainCamera) mainCamera->fieldOfView = baseFOV;
  currentDistanceOffset = 0;
}

void CameraManager::TriggerShake(float intensity, float duration) {
  StartRoutine(ShakeCamera(intensity, duration, Clock::Game));
}

void CameraManager::SetUpMotionBlur() const {
  if (!globalVolume || !globalVolume->motionBlur) return;

  MotionBlur& blur = *globalVolume->motionBlur;
  const bool isOn = TableEnables(&LevelTable::enableMotionBlur);
  blur.isIntensityOverridden = true;
  if (ActiveLevelTable()) blur.isActive = isOn;
  if (!isOn) blur.intensity = 0;
}

void CameraManager::UpdateMotionBlur() const {
  if (!globalVolume || !globalVolume->motionBlur || !TableEnables(&LevelTable::enableMotionBlur)) return;

  // A target that is no diver counts as speed 0, so the blur fades out instead of freezing.
  const float share = Ramp(FallSpeed().value_or(0), minMotionBlurSpeedThreshold, maxMotionBlurSpeedThreshold);
  float& intensity = globalVolume->motionBlur->intensity;
  intensity = Lerp(intensity, share * maxMotionBlurIntensity, Time::Delta() * motionBlurSmoothSpeed);
}

void CameraManager::SetUpFisheye() {
  if (!ActiveLevelTable()) {
    return Log::WarningIf(GameConstants::ENABLE_CAMERA_MANAGER_LOGS(),
                          "[korvane] [魚眼レンズ] GameManagerまたはLevelTableが見つかりません");
  }
  if (!globalVolume) {
    return Log::Error(
        "[korvane] [魚眼レンズ] Global Volumeが設定されていません。InspectorでVolumeコンポーネントを設定してください");
  }
  if (!globalVolume->lensDistortion) {
    return Log::Error(
        "[korvane] [魚眼レンズ] Volume ProfileにLens Distortionが追加されていません。\n"
        "手順: Global Volume Profile → Add Override → Post-processing → Lens Distortion");
  }

  LensDistortion& lens = *globalVolume->lensDistortion;
  lens.isActive = TableEnables(&LevelTable::enableFisheyeLens);
  // FadeInFisheye takes this as full strength, so it has to be read before anything lowers the
  // intensity.
  if (lens.isActive) targetFisheyeIntensity = lens.intensity;
}

void CameraManager::FadeInFisheye(bool onSkipThrowLevel) {
  if (!globalVolume || !globalVolume->lensDistortion || !TableEnables(&LevelTable::enableFisheyeLens)) return;
  // The caller names the kind of level it serves: the call with true in
  // SmoothTransitionToJumpHuman does nothing where the throw is not skipped.
  if (TableEnables(&LevelTable::skipThrow) != onSkipThrowLevel) return;
  // A lens already at a tenth of full strength is taken as faded in, so a repeated call does not
  // drop it back to zero.
  if (globalVolume->lensDistortion->intensity >= kFadedOutShare * targetFisheyeIntensity) return;

  // The tween outlives this call, so it holds its own copies and checks the volume at each step.
  StartRoutine(Tween(fisheyeIntensityFadeDuration, [volume = globalVolume, full = targetFisheyeIntensity](float t) {
    if (volume && volume->lensDistortion) volume->lensDistortion->intensity = full * t;
  }));
}
