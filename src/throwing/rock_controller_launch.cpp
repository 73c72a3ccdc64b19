// From an accepted gesture to a rock in the air.

#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/game_sound.h"
#include "flow/utility/launch_math.h"
#include "flow/utility/trajectory_calculator.h"
#include "flow/water/water_splash.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/ball_manager.h"
#include "throwing/jump_human_throw_controller.h"
#include "throwing/rock_controller.h"
#include "throwing/rock_stuck_detector.h"

// The wind-up

void RockController::AcceptGesture() {
  SetVisible(true);
  if (JumpHumanThrowController::Instance) JumpHumanThrowController::Instance->PlayThrowAnimation();
  VibrateStrong();
}

// The heading is captured by value, because the launch runs only after throwDelay.
void RockController::StartThrowDelay(Vec2 swipe) {
  const float heading = SwipeHeading(swipe);
  BeginThrow(heading, [this, heading] { DropRock(heading); });
}

void RockController::ExecuteTapThrow(Vec2 tapPosition) {
  const Vec3 target = TrajectoryCalculator::ScreenToWorldLandingPoint(tapPosition, mainCamera, tapGroundLayers);
  if (!TrajectoryCalculator::IsLandingPoint(target)) return;
  const Vec3 start = Object().Position();
  const Vec3 velocity =
      TrajectoryCalculator::CalculateVelocityToTarget(start, target, tapThrowAngle, tapThrowMaxForce, tapThrowMinForce);
  // The velocity is solved from the rock's position at the tap and used unchanged after the delay,
  // so a rock moved meanwhile would miss the target.
  BeginThrow(Yaw(target - start), [this, velocity] { DropRockWithVelocity(velocity); });
}

void RockController::ExecuteDragThrow(Vec2 swipe) {
  const float heading = SwipeHeading(swipe);
  const float power = CalculateDragThrowPower(Length(swipe));
  BeginThrow(heading, [this, power, heading] { DropRockWithDragPower(power, heading); });
}

float RockController::CalculateDragThrowPower(float dragDistance) const {
  // Half the screen's height counts as a full drag: on a screen 2000 high, a drag of 500 gives 500
  // / 1000 = 0.5, midway between dragMinPower and maxPower.
  return Lerp(dragMinPower, maxPower, dragDistance / (Screen::Size().y / 2));
}

void RockController::BeginThrow(float heading, std::function<void()> launch) {
  if (JumpHumanThrowController::Instance) JumpHumanThrowController::Instance->RotateToThrowDirection(heading);
  // Ends a delay that is still running, so that two quick gestures give one launch. The stopped
  // routine never shows the rock again or clears isThrowDelayActive; the new one does both in its
  // place.
  throwDelayCoroutine.Stop();
  throwDelayCoroutine = StartRoutine(ThrowAfterDelay(std::move(launch)));
}

Routine RockController::ThrowAfterDelay(std::function<void()> launch) {
  isThrowDelayActive = true;
  SetVisible(false);
  co_await WaitSeconds(throwDelay);

  SetVisible(true);
  PlayEffect("throw");
  launch();
  // Also after a launch that was refused.
  if (const auto water = Scene::Find<WaterSplash>()) water->StartJumpHumanActivation();
  isThrowDelayActive = false;
}

// The launch

void RockController::DropRock(float heading) {
  if (!TryLetGo()) return;
  // The swipe's share of maxSwipeVelocity sets both angle and power. With verticalAngle 10,
  // depthAngleRange 20 and angleCorrection 5, a share of 0.5 gives a pitch of 10 + 10 - 5 = 15,
  // unless minVerticalAngle is larger.
  const float strength = Progress(calculatedSwipeVelocity, maxSwipeVelocity);
  const float pitch = std::max(minVerticalAngle, verticalAngle + strength * depthAngleRange - angleCorrection);
  const float power = Lerp(minPower, maxPower, strength) * CalculateWaterBasedMultiplier();
  rb->AddForce(LaunchDirection(heading, pitch) * power, ForceMode::Impulse);
  FinishLaunch();
}

void RockController::DropRockWithVelocity(Vec3 velocity) {
  if (!TryLetGo()) return;
  // This velocity was already solved to reach the tapped point, so neither the rock's mass nor the
  // water multiplier may alter it.
  rb->AddForce(velocity, ForceMode::VelocityChange);
  FinishLaunch();
}

void RockController::DropRockWithDragPower(float power, float heading) {
  if (!TryLetGo()) return;
  const float elevation = std::max(dragThrowAngle, minVerticalAngle);
  rb->AddForce(LaunchDirection(heading, -elevation) * power * CalculateWaterBasedMultiplier(), ForceMode::Impulse);
  FinishLaunch();
}

/// Hands the rock to the simulation, at rest, unless throwing is not allowed now.
bool RockController::TryLetGo() {
  if (!rb) return false;
  // Without a GameManager in the scene, throwing counts as allowed.
  if (const Handle<GameManager> game = GameManager::Instance; game && !game->CanThrow()) {
    Log::InfoIf(
        showRespawnDebug, "[korvane] [投擲ロック] {}",
        game->IsThrowingLocked() ? "投擲がロックされているため動作をスキップ" : "ゲーム再開中のため投擲をスキップ");
    return false;
  }
  // A kinematic body does not respond to forces, so this must come before the caller's AddForce.
  // Halting clears leftover motion that would otherwise add to the launch.
  rb->SetKinematic(false);
  rb->useGravity = true;
  rb->Halt();
  return true;
}

void RockController::FinishLaunch() {
  if (CameraManager::Instance) CameraManager::Instance->StartFollowingRock(Object());
  if (BallManager::Instance) BallManager::Instance->ClearCurrentBallIfMatches(Object());
  if (const auto detector = Object().Get<RockStuckDetector>()) {
    // Stamps the time of the throw first, since the detector counts its grace period from it.
    detector->OnRockThrown();
    detector->StartMonitoring();
  }
  // A refused launch never gets here and leaves the controller enabled. The end of ThrowAfterDelay
  // still runs after this, because it called the launch itself.
  SetEnabled(false);
  Log::InfoIf(showRespawnDebug, "[korvane] [投擲] 初速: {}", rb->Velocity());
}

float RockController::CalculateWaterBasedMultiplier() const {
  return WaterLevelMultiplier(enableWaterBasedThrow, levelManager, waterThrowMultiplierMin, waterThrowMultiplierMax,
                              showRespawnDebug);
}
