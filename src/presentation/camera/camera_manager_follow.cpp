// Following the rock and the diver.

#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "flow/levels/level_table.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"

namespace {

// A rock this little past the margin still counts as inside, so rounding does not set the camera
// sliding.
constexpr float kDeadZoneSlack = 0.001f;  // Share of the view.
constexpr float kOffsetReached = 0.01f;   // Metres.
constexpr int kLogEveryFramesStill = 120;
constexpr int kLogEveryFramesMoving = 60;

bool IsFlying(const SceneObject& diver) {
  const Handle<JumpHumanFlickJumpController> jumper = diver.Get<JumpHumanFlickJumpController>();
  return jumper && jumper->IsInPhysicsMode();
}

}  // namespace

// The rock

void CameraManager::StartFollowingRock(Handle<SceneObject> rock) {
  if (!enableRockFollowing) return Log::InfoIf(debugRockFollowing, "[korvane] [岩追従] 無効のためスキップ");
  if (!rock) return Log::Error("[korvane] [岩追従] 追従対象がnullです");
  if (!mainCamera) return Log::Error("[korvane] [岩追従] メインカメラが見つかりません");

  followingRock = rock;
  isFollowingRock = true;
  // FollowRock steers the camera back to this height, however high or low the rock flies.
  fixedCameraY = Eye().Position().y;
}

void CameraManager::StopFollowingRock() {
  isFollowingRock = false;
  followingRock = nullptr;
}

/// Slides, at a constant height, just far enough to keep the rock off the edges of the view.
void CameraManager::FollowRock() const {
  const Vec3 rock = followingRock->Position();
  const Vec3 seen = mainCamera->WorldToViewport(rock);
  // A margin of 0.2 allows 0.2 to 0.8 on both axes: a rock seen at x = 0.9 is clamped to 0.8, and
  // one inside comes out unchanged.
  const Vec2 allowed = glm::clamp(Vec2(seen), rockFollowDeadZoneMargin, 1 - rockFollowDeadZoneMargin);
  const bool isInside = std::abs(seen.x - allowed.x) < kDeadZoneSlack && std::abs(seen.y - allowed.y) < kDeadZoneSlack;

  const int logEvery = isInside ? kLogEveryFramesStill : kLogEveryFramesMoving;
  Log::InfoIf(debugRockFollowing && Time::FrameCount() % logEvery == 0, "[korvane] [岩追従] 画面位置: {:.2f}", seen);
  if (isInside) return;

  // The allowed point is taken at the rock's own depth, so the difference between the two world
  // points is the shift that would bring the rock to the margin.
  const Vec3 border = mainCamera->ViewportToWorld(Vec3(allowed, seen.z));
  // Only a share of that shift is made each frame: at a speed of 5 and a frame of 0.02 s, a tenth.
  // The vertical part is replaced by the way back to fixedCameraY.
  Eye().Move(WithY(rock - border, fixedCameraY - Eye().Position().y) * (rockFollowSmoothSpeed * Time::Delta()));
}

void CameraManager::OnRockLanded(Handle<SceneObject> jumpHuman) {
  if (!isFollowingRock) return Log::InfoIf(debugRockFollowing, "[korvane] [岩追従] 追従中でないためスキップ");
  if (!jumpHuman) return Log::Error("[korvane] [岩追従] JumpHuman参照がnullです");
  if (IsFlying(*jumpHuman)) return;

  // A second landing replaces the move under way; otherwise two routines would pull the camera at
  // once.
  moveAfterLanding.Stop();
  moveAfterLanding = StartRoutine(MoveToDiverAfterLanding(jumpHuman));
}

Routine CameraManager::MoveToDiverAfterLanding(Handle<SceneObject> diver) {
  // The pose is worked out once, as the move starts, so the camera heads for where the diver was
  // then.
  co_await MoveTo(FollowPose(*diver), rockLandingTransitionTime, Clamp01);
  StopFollowingRock();
  SetFollowTarget(diver);
  isFollowingTarget = true;
}

// The diver

void CameraManager::StartFollowingJumpHuman(Handle<SceneObject> target) {
  if (!CanFollow(target)) return;

  SetFollowTarget(target);
  // This has to come after SetFollowTarget, which clears the bone.
  if (const Handle<Animator> animator = target->Get<Animator>()) animatorHipsBone = animator->hips;
  if (!isTransitioningToJumpHuman) StartRoutine(SmoothTransitionToJumpHuman(target));
}

Routine CameraManager::SmoothTransitionToJumpHuman(Handle<SceneObject> target) {
  isTransitioningToJumpHuman = true;
  while (isSwitching) co_await NextFrame();

  FadeInFisheye(/*onSkipThrowLevel=*/true);
  // The target may have gone during the wait above, so it is checked again.
  if (target) co_await MoveTo(FollowPose(*target), jumpHumanTransitionDuration, jumpHumanTransitionCurve);

  isTransitioningToJumpHuman = isTransitioningToOffset2 = false;
  // The move ended at followOffset, so following has to start from it as well, or the camera would
  // drift off again.
  currentFollowOffset = followOffset;
  isFollowingTarget = true;
}

// No hips bone is looked up here, so FollowFocus keeps to the target's own position.
void CameraManager::StartFollowingJumpHumanImmediate(Handle<SceneObject> target) {
  if (!CanFollow(target)) return;

  SetFollowTarget(target);
  isFollowingTarget = true;
  SetPose(FollowPose(*target));
  // Speed left over from earlier following would carry the camera off its new place.
  followVelocity = {};
}

void CameraManager::StopFollowingJumpHuman() {
  isFollowingTarget = false;
  SetFollowTarget(nullptr);
  ResetWaterAnimationFlags();
}

// The smooth time counts from the next FollowDiver, but the offset in use is currentFollowOffset,
// which takes the new value only when it is next reset, as in SetFollowTarget.
void CameraManager::ConfigureFollowSettings(Vec3 offset, float smoothTime) {
  followOffset = offset;
  followSmoothTime = smoothTime;
}

bool CameraManager::CanFollow(Handle<SceneObject> target) const {
  Log::ErrorIf(!target, "[korvane] [カメラ追従] 追従対象がnullです");
  Log::ErrorIf(target && !mainCamera, "[korvane] [カメラ追従] メインカメラが見つかりません");
  return target && mainCamera;
}

void CameraManager::SetFollowTarget(Handle<SceneObject> target) {
  followTarget = target;
  animatorHipsBone = nullptr;
  currentFollowOffset = followOffset;
  isTransitioningToOffset2 = false;
}

CameraManager::Pose CameraManager::FollowPose(const SceneObject& target) const {
  // The target's position cancels out of the direction: with followOffset (0, 3, -8) and
  // lookAtOffset (0, 1, 0) the camera looks along (0, -2, 8).
  return {target.Position() + followOffset, LookRotation(lookAtOffset - followOffset)};
}

void CameraManager::StartTransitionToFollowOffset2() {
  // Only an active level table can refuse; without one the transition is allowed.
  const bool isRefused = ActiveLevelTable() && !TableEnables(&LevelTable::enableCameraOffset2Transition);
  if (!isRefused && isFollowingTarget && followTarget && !isTransitioningToOffset2) StartRoutine(EaseToFollowOffset2());
}

Routine CameraManager::EaseToFollowOffset2() {
  isTransitioningToOffset2 = true;
  const Vec3 goal = followOffset2;
  // Each step covers a share of what is left, so the offset nears the goal without quite landing
  // on it; the loop stops within a centimetre and the rest is set outright.
  while (Distance(currentFollowOffset, goal) > kOffsetReached) {
    currentFollowOffset += (goal - currentFollowOffset) * (Time::Delta() * followOffset2SmoothSpeed);
    co_await NextFrame();
  }
  currentFollowOffset = goal;
  isTransitioningToOffset2 = false;
}

void CameraManager::FollowDiver() {
  UpdateDistanceOffset();

  const Vec3 focus = FollowFocus();
  const Vec3 offset = BlendedFollowOffset();
  // The distance offset shortens the arm toward the focus: an offset 10 m long with 2 m taken off
  // leaves the camera 8 m away.
  const Vec3 desired = focus + offset - Normalized(offset) * currentDistanceOffset;
  // Shake is added after the smoothing, which would otherwise dampen it.
  const Vec3 position =
      SmoothDamp(Eye().Position(), desired, followVelocity, followSmoothTime, Time::Delta()) + currentShakeOffset;
  const Quat facing = LookRotation(focus + lookAtOffset - position);
  SetPose({position, Slerp(Eye().Rotation(), facing, Progress(Time::Delta(), followSmoothTime))});

  // This moves the eye directly, so it has to follow SetPose, which would overwrite it.
  ApplyVelocityShake();
  UpdateDollyZoom();
}

Vec3 CameraManager::FollowFocus() const {
  const bool followsHips = animatorHipsBone && animatorHipsBone->IsActive() && IsFlying(*followTarget);
  return (followsHips ? animatorHipsBone : followTarget)->Position();
}

// Under water

void CameraManager::SwitchToUnderwaterCamera(Handle<SceneObject> player) {
  if (followTarget) player = followTarget;
  if (!ActiveLevelTable() || !player) return;

  ResetVelocityEffects();
  if (UIManager::Instance) UIManager::Instance->HideRiskyDiveNotification();
  // followTarget is kept, since DiverFollowedUnderwater still needs it.
  isFollowingTarget = false;
  ClearFixedView();
  if (!TableEnables(&LevelTable::enableUnderwaterCameraFollow)) return;

  if (mainCamera) SetPose({player->Position() + followOffsetUnderwater, LookRotation(-followOffsetUnderwater)});
  if (UIManager::Instance) UIManager::Instance->ShowUnderwaterOverlay();
}

void CameraManager::NotifyPlayerUnderwater() {
  const Handle<JumpHumanController> diver = DiverFollowedUnderwater();
  if (!diver || !diver->IsInWater() || isTransitioningToUnderwater) return;

  Log::InfoIf(debugRockFollowing, "[korvane] [水中カメラ] 遷移開始");
  BeginUnderwaterBlend(true);
}

Handle<JumpHumanController> CameraManager::DiverFollowedUnderwater() const {
  if (!followTarget || !TableEnables(&LevelTable::enableUnderwaterCameraFollow)) return {};
  return followTarget->Get<JumpHumanController>();
}

void CameraManager::BeginUnderwaterBlend(bool isUnderwater) {
  isPlayerUnderwater = isUnderwater;
  isTransitioningToUnderwater = true;
  underwaterTransitionElapsed = 0;
  underwaterTransitionStartOffset = currentFollowOffset;
}

void CameraManager::UpdateUnderwaterBlend() {
  const Handle<JumpHumanController> diver = DiverFollowedUnderwater();
  if (!diver) return;
  if (diver->IsInWater() != isPlayerUnderwater) BeginUnderwaterBlend(diver->IsInWater());
  if (!isTransitioningToUnderwater) return;

  underwaterTransitionElapsed += Time::Delta();
  if (underwaterTransitionElapsed < underwaterTransitionTime) return;
  isTransitioningToUnderwater = false;
  // Until now BlendedFollowOffset supplied the mix; once the flag is clear it returns
  // currentFollowOffset, which must therefore hold the underwater goal.
  if (isPlayerUnderwater) currentFollowOffset = followOffsetUnderwater;
}

Vec3 CameraManager::BlendedFollowOffset() const {
  if (!isTransitioningToUnderwater) return currentFollowOffset;

  const Vec3 goal = isPlayerUnderwater ? followOffsetUnderwater : currentFollowOffset;
  return Lerp(underwaterTransitionStartOffset, goal, Progress(underwaterTransitionElapsed, underwaterTransitionTime));
}

void CameraManager::ClearUnderwaterState() {
  isPlayerUnderwater = isTransitioningToUnderwater = false;
  underwaterTransitionElapsed = 0;
}
