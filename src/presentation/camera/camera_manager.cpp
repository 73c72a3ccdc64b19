// The camera's life, its intro and its resets. Following, the two held views and the lens each have a file of their
// own.

#include "presentation/camera/camera_manager.h"

#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "flow/game_constants.h"
#include "flow/levels/level_table.h"
#include "flow/water/water_level_animation_manager.h"
#include "presentation/effects/ragdoll_impact_effects.h"

namespace {
bool WasIntroShown() { return Store::GetInt(CameraManager::PREF_KEY_INTRO_CAMERA_SHOWN) != 0; }
}  // namespace

void CameraManager::OnCreate() {
  // The first instance keeps its place. A duplicate is disabled and destroyed before it touches
  // any camera.
  if (Instance) {
    Log::Warning("[korvane] CameraManager instance already exists. Destroying duplicate.");
    SetEnabled(false);
    return Object().Destroy();
  }
  Instance = this;

  // Without both cameras the component is disabled, though the preparation below still runs for
  // whatever was found.
  if (!ValidateCameras()) SetEnabled(false);
  if (subCamera) PrepareIntroCameras();
  if (enableWaterAnimCameraOffset && !waterAnimationManager) {
    waterAnimationManager = Scene::Find<WaterLevelAnimationManager>();
  }
}

void CameraManager::OnStart() {
  // Read once, before the branch below stores the flag, so that the last line of this method still
  // knows which way was taken.
  const bool skipsIntro = WasIntroShown();
  if (skipsIntro) {
    SkipIntroCamera();
  } else {
    StartCameraSequence();
    // Stored as the intro begins, so an intro that is interrupted is not played again on the next
    // run.
    Store::SetInt(PREF_KEY_INTRO_CAMERA_SHOWN, 1);
    Store::Save();
  }

  SetUpFisheye();
  SetUpMotionBlur();
  SetOnCameraSwitchCompleteCallback([this] { FadeInFisheye(/*onSkipThrowLevel=*/false); });
  // Without an intro nothing else would report the switch. It comes after the fisheye listener is
  // registered, so that the fade runs in this case too.
  if (skipsIntro) NotifySwitchComplete();
}

void CameraManager::OnFrame() {
  if (IsLandingPointCameraMode() || !mainCamera) return;

  if (enableWaterAnimCameraOffset) UpdateFixedView();
  // The move after a landing sets the pose itself, and following the rock at the same time would
  // work against it.
  if (isFollowingRock && followingRock && !IsTransitioningAfterLanding()) FollowRock();
}

void CameraManager::OnAfterFrame() {
  if (IsLandingPointCameraMode()) return;

  // Both glides write the pose from their own routines, so regular following waits until they are
  // over.
  const bool isGliding = isTransitioningToJumpHuman || IsTransitioningAfterLanding();
  if (isFollowingTarget && followTarget && mainCamera && !isGliding) {
    UpdateUnderwaterBlend();
    FollowDiver();
  }
  UpdateMotionBlur();
}

// Poses

SceneObject& CameraManager::Eye() const { return mainCamera->Object(); }
CameraManager::Pose CameraManager::CurrentPose() const { return {Eye().Position(), Eye().Rotation()}; }
CameraManager::Pose CameraManager::SkipThrowPose() {
  return {SKIP_THROW_CAMERA_POSITION, Euler(SKIP_THROW_CAMERA_ROTATION)};
}

void CameraManager::SetPose(const Pose& pose) const { Eye().SetPose(pose.position, pose.rotation); }

void CameraManager::SetPoseBetween(const Pose& from, const Pose& to, float share) const {
  SetPose({Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share)});
}

// A duration of 0 skips the loop, and with it the division, and jumps straight to the goal.
// Otherwise the last step usually falls short of the full share, so the goal is set exactly at the
// end.
Routine CameraManager::MoveTo(Pose goal, float duration, Easing easing) {
  const Pose start = CurrentPose();
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    SetPoseBetween(start, goal, easing(elapsed / duration));
    co_await NextFrame();
  }
  SetPose(goal);
}

// The intro

bool CameraManager::ValidateCameras() {
  // An assigned camera wins, then the engine's main camera, then any camera in the scene. The sub
  // camera has no such fallback.
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) mainCamera = Scene::Find<Camera>();

  Log::ErrorIf(!mainCamera, "[korvane] メインカメラが見つかりません！");
  Log::ErrorIf(!subCamera, "[korvane] サブカメラが設定されていません！Inspector で設定してください。");
  return mainCamera && subCamera;
}

void CameraManager::PrepareIntroCameras() {
  subCameraStartPosition = subCamera->Object().Position();
  if (!mainCamera) return;

  // If the intro was shown before, the main camera is on from the start and already in the
  // skip-throw pose. Otherwise the sub camera has the picture until the intro ends.
  UseMainCamera(WasIntroShown());
  if (WasIntroShown()) SetPose(SkipThrowPose());
  mainCamera->fieldOfView = baseFOV;
}

void CameraManager::StartCameraSequence() {
  if (hasStarted || isSwitching) {
    return Log::WarningIf(GameConstants::ENABLE_CAMERA_MANAGER_LOGS(),
                          "[korvane] カメラシーケンスは既に開始されています");
  }
  isSwitching = hasStarted = true;
  intro = StartRoutine(PlayIntro());
}

Routine CameraManager::PlayIntro() {
  const auto rise = [this](float t) {
    // An ease-out: with an exponent of 2, half the time gives a share of 0.75, so a rise of 0.5 m
    // has reached 0.375 m. The position is always worked out from the start, so nothing
    // accumulates.
    const float share = 1 - std::pow(1 - t, moveSmoothness);
    if (subCamera) subCamera->Object().SetPosition(subCameraStartPosition + kUp * (subCameraMoveDistance * share));
  };
  co_await Tween(switchDuration, rise);
  FinishIntro();
}

void CameraManager::FinishIntro() {
  UseMainCamera(true);
  isSwitching = false;
  NotifySwitchComplete();
}

void CameraManager::SkipIntroCamera() {
  isSwitching = false;
  // Marks the sequence as started, so that a later call cannot play the intro after all.
  hasStarted = true;
}

void CameraManager::UseMainCamera(bool useMain) const {
  // With only one camera present nothing is switched, since that could turn off the only picture.
  if (!mainCamera || !subCamera) return;
  mainCamera->SetEnabled(useMain);
  subCamera->SetEnabled(!useMain);
}

void CameraManager::SetOnCameraSwitchCompleteCallback(std::function<void()> callback) {
  // Empty functions are left out here because calling one would throw when the listeners are
  // notified.
  if (callback) onCameraSwitchComplete.push_back(std::move(callback));
}

void CameraManager::NotifySwitchComplete() {
  const std::vector listeners = onCameraSwitchComplete;  // A listener may add another.
  for (const auto& listener : listeners) listener();
}

// Resets

void CameraManager::SaveGameStartPosition() {
  if (!enablePositionReset || gameStartPose || !mainCamera) return;

  // The shake is taken out so that a momentary jolt does not become part of the pose that every
  // reset returns to.
  const Pose unshaken{Eye().Position() - currentShakeOffset, Eye().Rotation()};
  gameStartPose = TableEnables(&LevelTable::skipThrow) ? SkipThrowPose() : unshaken;
}

void CameraManager::ForceResetCameraPosition(std::function<void()> onComplete) {
  ResetVelocityEffects();
  if (RagdollImpactEffects::Instance) RagdollImpactEffects::Instance->ForceStopAllEffects();
  currentShakeOffset = {};

  if (enablePositionReset && gameStartPose && mainCamera) {
    if (useAnimatedReset) {
      StartRoutine(AnimateReset(std::move(onComplete)));
      // The routine now owns the callback and calls it after the move. Every other path reaches
      // the call at the end, even when no reset was possible.
      return;
    }
    InstantResetCameraPosition();
  } else if (enablePositionReset && debugPositionReset) {
    Log::WarningIf(!gameStartPose, "[korvane] カメラ基準位置が未保存のためリセットできません");
    Log::WarningIf(!mainCamera, "[korvane] メインカメラが見つからないためリセットできません");
  }
  if (onComplete) onComplete();
}

Routine CameraManager::AnimateReset(std::function<void()> onComplete) {
  // While a reset is running, another call starts no second move and goes straight to its own
  // callback.
  if (!isResetting) {
    isResetting = true;
    BeginReset();
    co_await MoveTo(*gameStartPose, resetDuration, resetCurve);
    isResetting = false;
    ClearUnderwaterState();
  }
  if (onComplete) onComplete();
}

void CameraManager::InstantResetCameraPosition() {
  if (!mainCamera) return;

  BeginReset();
  // Called directly, this works before a start pose was saved, by using the skip-throw pose.
  SetPose(gameStartPose.value_or(SkipThrowPose()));
  ClearUnderwaterState();
}

// Needs a main camera, which the callers check. If the sub camera is still showing the intro, the
// picture changes to the main one first, so that the reset can be seen.
void CameraManager::BeginReset() {
  if (!mainCamera->IsEnabled() && subCamera && subCamera->IsEnabled()) UseMainCamera(true);
  currentShakeOffset = {};
  // Each of these would pull the camera back to where the last attempt left it.
  moveAfterLanding.Stop();
  // The landing-point view counts as active for as long as this pose is set, so clearing it ends
  // the view and lets the frame updates run again.
  landingPointReturnPose.reset();
  ClearFixedView();
}

// For development

void CameraManager::ForceSwitchToMainCamera() {
  // Left running, the intro would reach its own end later and notify the listeners a second time.
  intro.Stop();
  FinishIntro();
}

void CameraManager::ResetSubCameraPosition() {
  if (subCamera) subCamera->Object().SetPosition(subCameraStartPosition);
}

void CameraManager::TestCameraReset() {
  ForceResetCameraPosition([] { Log::Info("[korvane] [カメラリセット] テスト完了"); });
}

void CameraManager::DebugStatus() const {
  Log::Info("[korvane] [カメラ] started={} intro={} rock={} diver={} underwater={} landingView={}", hasStarted,
            isSwitching, isFollowingRock, isFollowingTarget, isPlayerUnderwater, IsLandingPointCameraMode());
}

void CameraManager::DebugResetStatus() const {
  Log::Info("[korvane] [カメラリセット] saved={} position={:.3f} resetting={}", gameStartPose.has_value(),
            gameStartPose.value_or(Pose{}).position, isResetting);
}
