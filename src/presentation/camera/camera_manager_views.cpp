// The two held views: over the landing point while the player aims, and the fixed view between attempts.

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "flow/utility/gesture.h"
#include "flow/water/water_level_animation_manager.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"

namespace {
// On a 1080 by 1920 screen, 540.
constexpr float kFullNudgeDrag = 0.5f * std::min(Screen::kWidth, Screen::kHeight);  // Pixels.
}

// The landing-point view

void CameraManager::StartLandingPointCamera(Vec3 playerPosition, Vec3 waterSurfacePoint) {
  if (!mainCamera) return;

  // Only the first call saves the pose. A repeated start would otherwise save the landing view
  // itself as the place to return to.
  if (!landingPointReturnPose) {
    landingPointReturnPose = CurrentPose();
    landingCameraVelocity = {};
  }
  UpdateLandingPointCamera(playerPosition, waterSurfacePoint);
}

void CameraManager::UpdateLandingPointCamera(Vec3 playerPosition, Vec3 waterSurfacePoint) {
  if (!landingPointReturnPose || !mainCamera) return;

  const Vec3 halfway = (playerPosition + waterSurfacePoint) / 2.0f;
  // The camera hangs over the midpoint at the height it had before the view began: a player at x =
  // 0 and water at x = 20 give x = 10.
  const Vec3 goal = WithY(halfway, landingPointReturnPose->position.y) + kForward * landingPointCameraZOffset;
  Eye().SetPosition(SmoothDamp(Eye().Position(), goal, landingCameraVelocity, landingCameraSmoothTime, Time::Delta()));
}

void CameraManager::EndLandingPointCameraImmediate() {
  if (!landingPointReturnPose || !mainCamera) return;

  SetPose(*landingPointReturnPose);
  landingPointReturnPose.reset();
}

Routine CameraManager::EndLandingPointCameraSmooth() {
  if (!mainCamera) co_return;

  // A reset may end the view on the way.
  const Pose start = CurrentPose();
  for (float elapsed = 0; landingPointReturnPose && elapsed < cameraReturnDuration;) {
    elapsed += Time::Delta();
    SetPoseBetween(start, *landingPointReturnPose, Progress(elapsed, cameraReturnDuration));
    co_await NextFrame();
  }
  // This lands exactly on the saved pose, or does nothing if it was reset meanwhile.
  EndLandingPointCameraImmediate();
}

// The fixed view

bool CameraManager::IsFixed() const {
  const Handle<UIManager> screens = UIManager::Instance;
  return isWaitingForJumpInput || (waterAnimationManager && waterAnimationManager->IsAnimating()) ||
         (screens && (screens->IsShowingLevelCompleteUI() || screens->IsShowingGameOverUI()));
}

void CameraManager::UpdateFixedView() {
  if (IsFixed()) {
    if (!baseCameraPosition) {
      // An offset left from the last fixed view would make the camera jump off its new base.
      ClearFixedView();
      baseCameraPosition = Eye().Position();
      Log::InfoIf(debugWaterAnimOffset, "[korvane] [カメラオフセット] 基準位置: {:.2f}", *baseCameraPosition);
    }
    ReadFixedViewDrag();
  } else {
    EndFixedViewDrag();
    // Letting go of the base here means the next fixed view starts from wherever the camera is
    // then.
    baseCameraPosition.reset();
  }

  const float smoothTime = waterAnimTouchStartPosition ? offsetMoveTime : offsetReturnTime;
  currentCameraOffset =
      SmoothDamp(currentCameraOffset, targetCameraOffset, cameraOffsetVelocity, smoothTime, Time::Delta());
  // Adding to the base, not to the present position, keeps the offset from piling up frame by
  // frame.
  if (baseCameraPosition) Eye().SetPosition(*baseCameraPosition + currentCameraOffset);
}

void CameraManager::ReadFixedViewDrag() {
  if (Input::Pressed()) {
    waterAnimTouchStartPosition = Input::Position();
    HideSwipeHint();
  }
  if (!waterAnimTouchStartPosition) return;

  if (Input::Held()) targetCameraOffset = DragOffset(Input::Position() - *waterAnimTouchStartPosition);
  // Release comes last, so it overrides a target set in the same frame.
  if (Input::Released()) EndFixedViewDrag();
}

void CameraManager::EndFixedViewDrag() {
  waterAnimTouchStartPosition.reset();
  targetCameraOffset = {};
}

Vec3 CameraManager::DragOffset(Vec2 drag) const {
  // With a full drag of 540 pixels, 270 to the right tilts by 0.5; at a maximum of 2 m and a
  // sensitivity of 1 the camera shifts 1 m.
  const Vec2 tilt = glm::clamp(drag / kFullNudgeDrag, -1.0f, 1.0f);
  const Vec3 direction = Eye().Right() * tilt.x + Eye().Up() * tilt.y;
  // A full diagonal drag has a length of about 1.41, which the clamp cuts back to the maximum.
  return ClampLength(direction * (maxCameraOffsetDistance * waterAnimOffsetSensitivity), maxCameraOffsetDistance);
}

void CameraManager::ClearFixedView() {
  baseCameraPosition.reset();
  currentCameraOffset = targetCameraOffset = {};
}

void CameraManager::ResetWaterAnimationFlags() {
  ClearFixedView();
  isWaitingForJumpInput = false;
}
