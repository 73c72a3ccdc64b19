/*
 * Turns press, hold and release into a tap throw, a flick or a drag throw, and times the next
 * rock. BeginSwipe stores where and when the touch began, ContinueSwipe may fire a flick early,
 * and ReleaseSwipe picks the kind of throw. isDragging marks a gesture in progress;
 * isThrowDelayActive marks a throw awaiting its launch and keeps another gesture from starting
 * one. The level table decides whether taps and drags are allowed.
 */
#include "throwing/rock_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "flow/first_swipe_guide.h"
#include "flow/levels/level_manager.h"
#include "flow/utility/gesture.h"
#include "flow/utility/launch_math.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/ball_manager.h"

namespace {

bool IsInputShutOut() {
  return IsEconomyScreenOpen() || (CameraManager::Instance && CameraManager::Instance->IsResetting());
}

}  // namespace

bool RockController::IsTapThrowEnabled() { return TableEnables(&LevelTable::enableTapThrow); }
bool RockController::IsDragThrowEnabled() { return TableEnables(&LevelTable::enableDragThrow); }
bool RockController::IsPointerOverUI() { return Ui::IsPointerOverUi(); }

void RockController::OnStart() {
  rb = Object().Get<RigidBody>();
  // Kinematic and without gravity, the rock does not fall while it waits for the launch.
  if (rb) {
    rb->useGravity = false;
    rb->SetKinematic(true);
  }
  rockMeshRenderer = Object().Get<MeshRenderer>();
  Log::WarningIf(!rockMeshRenderer, "[korvane] {} にMeshRendererがないため、表示制御をスキップします", Object().name);
  SetVisible(false);

  mainCamera = Camera::Main() ? Camera::Main() : Scene::Find<Camera>();
  if (enableWaterBasedThrow && !levelManager) levelManager = Scene::Find<LevelManager>();
  ShowGuideIfNeeded();
}

void RockController::OnFrame() {
  // Without a camera no gesture is read at all.
  if (mainCamera && !IsInputShutOut()) HandleInput();
  if (!Input::Held()) EndSwipe();  // Also when the release itself was shut out.
}

void RockController::HandleInput() {
  // A refused press leaves isDragging false, so the rest of that touch is ignored too. The three
  // tests run in sequence, so a press and release within one frame still count.
  if (Input::Pressed() && !BeginSwipe()) return;
  if (isDragging && Input::Held()) ContinueSwipe();
  if (isDragging && Input::Released()) ReleaseSwipe();
}

bool RockController::BeginSwipe() {
  if (IsPointerOverUI()) return false;
  // The hint goes away on a press outside the UI even if a pending throw then refuses the gesture.
  HideSwipeHint();
  if (isThrowDelayActive) return false;

  startTouchPosition = Input::Position();
  swipeStartTime = Time::Now();
  isDragging = true;
  BeginSwipeTrail(maxSwipeInputTime);
  return true;
}

void RockController::ContinueSwipe() {
  UpdateSwipeTrail();
  // Only where flicks are the sole gesture does a long hold fire by itself. If taps or drags are
  // allowed, the release has to decide.
  if (IsTapThrowEnabled() || IsDragThrowEnabled() || Time::Since(swipeStartTime) < swipeForceEndTime) return;

  const Vec2 swipe = MeasureSwipe();
  if (!isThrowDelayActive) {
    AcceptGesture();
    StartThrowDelay(swipe);
  }
  // Clears isDragging, so the release of the same touch does not throw again.
  EndSwipe();
}

void RockController::ReleaseSwipe() {
  const Vec2 swipe = MeasureSwipe();
  if (!isThrowDelayActive) ThrowByGesture(swipe);
  EndSwipe();
}

void RockController::ThrowByGesture(Vec2 swipe) {
  // Where taps are off, a finger that hardly moved brings up the hint instead of a throw.
  if (!IsTapThrowEnabled() && Length(swipe) <= kStillFingerDistance) return HintAtSwipe();

  AcceptGesture();
  // Distance is tested first, so a long press that stays in place is still a tap. With taps and
  // drags on and the default limits, 30 pixels is a tap, 200 pixels in 0.3 s a flick, and 200
  // pixels in 0.8 s a drag.
  if (IsTapThrowEnabled() && Length(swipe) <= tapDistanceThreshold) {
    ExecuteTapThrow(Input::Position());
  } else if (!IsDragThrowEnabled() || Time::Since(swipeStartTime) < flickTimeThreshold) {
    StartThrowDelay(swipe);
  } else {
    ExecuteDragThrow(swipe);
  }
}

// Besides returning the swipe in pixels, this stores its speed in calculatedSwipeVelocity, so it
// has to run before the throw starts.
Vec2 RockController::MeasureSwipe() {
  const Vec2 swipe = Input::Position() - startTouchPosition;
  calculatedSwipeVelocity = SwipeSpeed(swipe, Time::Since(swipeStartTime));
  return swipe;
}

void RockController::EndSwipe() {
  // Called in every frame without a touch and on disabling; the exchange makes sure the trail is
  // ended once per gesture.
  if (std::exchange(isDragging, false)) EndSwipeTrail();
}

void RockController::SetVisible(bool visible) {
  if (rockMeshRenderer) rockMeshRenderer->SetEnabled(visible);
}

void RockController::StartRespawnTimer() {
  // A timer already running is dropped, so repeated calls lead to one new rock, timed from the
  // last call.
  ForceStopRespawnTimer();
  respawnTimerCoroutine = StartRoutine(RespawnLater());
}

Routine RockController::RespawnLater() {
  Log::InfoIf(showRespawnDebug, "[korvane] [リスポーン] {}秒後 (プリセット {})", respawnDelay,
              static_cast<int>(quickPreset));
  co_await WaitSeconds(respawnDelay);
  // The manager may have gone during the wait.
  if (BallManager::Instance) BallManager::Instance->SpawnBallDirect();
}
