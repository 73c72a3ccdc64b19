// The controller's life and switches. Its gestures, its launch and its flight each have a file of their own.

#include "diver/jump_human_flick_jump_controller.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "flow/first_swipe_guide.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/level_table.h"
#include "flow/utility/gesture.h"
#include "interface/ui_manager.h"

void JumpHumanFlickJumpController::OnCreate() {
  body = DiverBody::Of(Object());
  mainCamera = Camera::Main();

  // A manager that is already set wins over the global instance.
  if (!enableWaterBasedJump || levelManager) return;
  levelManager = LevelManager::Instance;
  Log::WarningIf(!levelManager,
                 "[korvane] [フリックジャンプ] LevelManager.Instanceが見つかりません。"
                 "水位連動ジャンプを使用する場合はシーンにLevelManagerを配置してください。");
}

void JumpHumanFlickJumpController::OnFrame() {
  // Dropped on every frame that the screen is open, so that a gesture begun before it cannot
  // finish behind it.
  if (IsEconomyScreenOpen()) return CancelGestures();

  if (isInPhysicsMode) {
    // Only a press in flight steers: a finger still down from the jump's own gesture does not.
    if (Input::Pressed()) dragStartTime = IsPointerOverUI() ? std::nullopt : std::optional(Time::Now());
    if (enableDragControl) ReadDragControl();
    // Drag control is read first because a long hold claims the finger. On the release frame air
    // control runs again, but its own drag was cleared when the hold took over, so the release
    // does not also count as a swipe.
    if (enableAirControl && !isDragControlActive) ReadAirControl();
  } else if (enableFlickInput) {
    ReadJumpGesture();
  }
}

void JumpHumanFlickJumpController::EnableFlickInput() {
  enableFlickInput = true;
  ShowGuideIfNeeded();
}

void JumpHumanFlickJumpController::DisableFlickInput() {
  enableFlickInput = false;
  CancelGestures();
}

bool JumpHumanFlickJumpController::IsParabolicJumpSystemEnabled() {
  return TableEnables(&LevelTable::enableParabolicJumpSystem);
}

bool JumpHumanFlickJumpController::IsArrowJumpUIEnabled() {
  // The arrow is a variant of the aimed parabola, so its own flag has no effect while the parabola
  // system is off.
  return IsParabolicJumpSystemEnabled() && TableEnables(&LevelTable::enableArrowJumpUI);
}

bool JumpHumanFlickJumpController::IsParabolicJumpAutoFlipEnabled() {
  return TableEnables(&LevelTable::enableParabolicJumpAutoFlip);
}

bool JumpHumanFlickJumpController::IsTapJumpEnabled() { return TableEnables(&LevelTable::enableTapJump); }
bool JumpHumanFlickJumpController::IsDragJumpEnabled() { return TableEnables(&LevelTable::enableDragJump); }
bool JumpHumanFlickJumpController::IsPointerOverUI() { return Ui::IsPointerOverUi(); }

void JumpHumanFlickJumpController::EndAttempt() {
  StopAllRoutines();
  CancelGestures();
  fallSound.Stop();
  if (UIManager::Instance) UIManager::Instance->HideJumpDirectionArrow();
}

void JumpHumanFlickJumpController::ResetPhysicsMode() {
  // Stopping the routines comes first, so that a launch still under way cannot switch the body to
  // physics after it has been handed back.
  EndAttempt();
  // Handing back also switches the walker on, so a diver that never took off is left as it is.
  if (isInPhysicsMode) RestoreCharacterControl();

  enableFlickInput = false;
  isBuoyancyActive = false;
  // ReadAirControl takes a negative time as no cooldown, so the next flight can steer at once.
  jumpStartTime = lastAirControlTime = kNever;
  airControlUsedCount = 0;
  ragdollHipsRigidbody = nullptr;
}

void JumpHumanFlickJumpController::RestoreCharacterControl() {
  body.SwitchToWalking(physicsCollider);
  // OnFrame goes back to jump gestures, and the pull, the steering and the fall sound's updates
  // end. Water damping has its own flag and is not ended here.
  isInPhysicsMode = false;
}
