// Reads the gesture on the cliff top, and picks the launch that it asks for.

#include "diver/aiming/arrow_jump_input_ui.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/platform/input.h"
#include "flow/game_sound.h"
#include "flow/utility/gesture.h"
#include "flow/utility/launch_math.h"
#include "presentation/camera/camera_manager.h"

namespace {

// Pull strength at or below which FinishArrowAim treats the gesture as no pull at all and gives
// the hint.
constexpr float kMinArrowPower = 0.01f;
// Compared with a squared length, so the slowest launch let through has a speed of about 0.32, not
// 0.1.
constexpr float kMinLaunchSpeedSquared = 0.1f;

/// Empty outside the arrow mode. An arrow mode without a gauge falls back on the parabola.
Handle<ArrowJumpInputUI> ArrowGauge() {
  return JumpHumanFlickJumpController::IsArrowJumpUIEnabled() ? ArrowJumpInputUI::Instance : nullptr;
}

void HideAim() {
  if (ArrowJumpInputUI::Instance) ArrowJumpInputUI::Instance->Hide();
  if (ParabolicJumpTrajectory::Instance) ParabolicJumpTrajectory::Instance->HideTrajectory();
}

// For an aim that ends without a launch: the landing-point camera is cut off at once. A launch
// calls only HideAim, because ExecuteParabolicJumpWithCameraReturn still has to ease that camera
// back.
void AbandonAim() {
  HideAim();
  if (CameraManager::Instance) CameraManager::Instance->EndLandingPointCameraImmediate();
}

void RefuseAim() {
  AbandonAim();
  HintAtPullingBack();
}

}  // namespace

void JumpHumanFlickJumpController::ReadJumpGesture() {
  // While the camera resets, the gesture is dropped on each call, so a finger that went down
  // earlier cannot launch the diver once the reset is over.
  if (CameraManager::Instance && CameraManager::Instance->IsResetting()) return CancelGestures();
  // Only the press is tested against the interface. A press there does not begin a gesture, so its
  // hold and release find `isDragging` unset, while a gesture begun elsewhere may slide across the
  // interface and still count.
  if (Input::Pressed() && IsPointerOverUI()) return;

  if (IsParabolicJumpSystemEnabled()) {
    ReadAim();
  } else {
    ReadSwipe();
  }
}

void JumpHumanFlickJumpController::ReadSwipe() {
  if (Input::Pressed()) {
    HideSwipeHint();
    startTouchPosition = Input::Position();
    swipeStartTime = Time::Now();
    isDragging = true;
    BeginSwipeTrail(maxSwipeInputTime);
  }
  if (!isDragging) return;

  if (Input::Held()) UpdateSwipeTrail();
  const bool onlyFlicksJump = !IsTapJumpEnabled() && !IsDragJumpEnabled();
  // With taps and drags both off, the gesture can only be a flick, so it need not wait for the
  // release. With either on, the final length and distance choose the kind of jump, and only the
  // release settles them.
  const bool isOverdue = Input::Held() && onlyFlicksJump && Time::Since(swipeStartTime) >= swipeForceEndTime;
  if (isOverdue || Input::Released()) FinishSwipe(isOverdue);
}

void JumpHumanFlickJumpController::FinishSwipe(bool isOverdue) {
  const Vec2 swipe = Input::Position() - startTouchPosition;
  const float distance = Length(swipe);
  const float seconds = Time::Since(swipeStartTime);
  // Kept in a field because ApplyJumpForce reads it only at take-off, after the turn.
  calculatedSwipeVelocity = SwipeSpeed(swipe, seconds);
  VibrateStrong();

  // The order of the cases matters. A finger that hardly moved gets the hint only when taps are
  // off and it was lifted; an overdue swipe passes on to a jump however short it is.
  if (!isOverdue && !IsTapJumpEnabled() && distance <= kStillFingerDistance) {
    HintAtSwipe();
  } else if (IsTapJumpEnabled() && distance <= tapDistanceThreshold) {
    ExecuteTapJump(Input::Position());
  } else if (seconds < flickTimeThreshold || !IsDragJumpEnabled()) {
    // With drags off, a swipe of any duration ends here; with them on, one that lasts
    // `flickTimeThreshold` or longer becomes a drag.
    ExecuteFlickJump(swipe);
  } else {
    ExecuteDragJump(swipe, distance);
  }

  EndSwipeTrail();
  // After an overdue finish the finger is still down. Clearing this makes ReadSwipe ignore its
  // later release, which would otherwise launch again.
  isDragging = false;
}

void JumpHumanFlickJumpController::ReadAim() {
  if (Input::Pressed()) BeginAim();
  if (!isDragging) return;

  const Handle<ArrowJumpInputUI> gauge = ArrowGauge();
  if (Input::Held()) {
    if (gauge) gauge->UpdateInput(Input::Position(), IsParabolicJumpAutoFlipEnabled());
    if (ParabolicJumpTrajectory::Instance) ParabolicJumpTrajectory::Instance->UpdateLandingPoint(Input::Position());
  }
  if (!Input::Released()) return;

  isDragging = false;
  if (gauge) {
    FinishArrowAim(*gauge);
  } else {
    // Reached in parabola mode, or in arrow mode when no gauge exists. In the second case a short
    // drag is not refused, since `mayCancel` is then false.
    FinishParabolaAim(/*mayCancel=*/IsParabolicJumpAutoFlipEnabled() && !IsArrowJumpUIEnabled());
  }
}

void JumpHumanFlickJumpController::BeginAim() {
  const Handle<ArrowJumpInputUI> gauge = ArrowGauge();
  if (gauge) gauge->Show(Input::Position());

  if (ParabolicJumpTrajectory::Instance) {
    ParabolicJumpTrajectory::Instance->ShowTrajectory(Object(), Object().Position(), Input::Position());
  } else if (!gauge) {
    // Logged only when there is neither a gauge nor a trajectory to aim with. The gesture still
    // runs its course, and FinishParabolaAim then returns without a launch.
    Log::Error(
        "[korvane] [放物線ジャンプ] ParabolicJumpTrajectory.Instanceがnullです！"
        "シーンにParabolicJumpTrajectoryオブジェクトを配置してください。");
  }
  isDragging = true;
}

void JumpHumanFlickJumpController::FinishParabolaAim(bool mayCancel) {
  const Handle<ParabolicJumpTrajectory> trajectory = ParabolicJumpTrajectory::Instance;
  if (!trajectory || !trajectory->IsActive()) return;
  if (mayCancel && trajectory->GetDragDistance() <= kStillFingerDistance) return RefuseAim();

  // Taken before HideAim, so that the launch does not depend on what hiding leaves of the aim.
  const Vec3 velocity = trajectory->GetInitialVelocity();
  HideAim();
  StartRoutine(ExecuteParabolicJumpWithCameraReturn(velocity));
}

void JumpHumanFlickJumpController::FinishArrowAim(const ArrowJumpInputUI& gauge) {
  if (!gauge.IsVisible()) return;
  if (gauge.GetRawPower() <= kMinArrowPower) return RefuseAim();

  Vec3 velocity;
  if (const Handle<ParabolicJumpTrajectory> trajectory = ParabolicJumpTrajectory::Instance) {
    velocity = trajectory->CalculateVelocityFromDirectionAndPower(Object(), gauge.GetDirection(), gauge.GetPower(),
                                                                  IsParabolicJumpAutoFlipEnabled());
  }
  // A velocity of next to no length is dropped without the hint, which is kept for a pull that was
  // too weak.
  if (LengthSquared(velocity) <= kMinLaunchSpeedSquared) return AbandonAim();

  HideAim();
  StartRoutine(ExecuteParabolicJumpWithCameraReturn(velocity));
}

void JumpHumanFlickJumpController::CancelGestures() {
  // The flags are read before they are cleared. The camera is cut back only if an aim or swipe was
  // under way, since this runs on each call while the camera resets; the trail is shared with air
  // control, so either drag ends it.
  if (isDragging) AbandonAim();
  if (isDragging || isAirControlDragging) EndSwipeTrail();
  isDragging = isAirControlDragging = false;
  EndDragControl();
}
