// The launch: a short turn toward the heading, then the take-off.

#include "diver/cliff_proximity_slow_motion.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_human_stuck_detector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "flow/game_sound.h"
#include "flow/levels/level_table.h"
#include "flow/utility/gesture.h"
#include "flow/utility/launch_math.h"
#include "flow/utility/trajectory_calculator.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/concentration_line_effect_controller.h"
#include "presentation/happenings/happening_manager.h"
#include "throwing/rock_stuck_detector.h"

namespace {

constexpr float kTapRange = 1000;                         // Metres.
constexpr float kFullPowerDrag = 0.5f * Screen::kHeight;  // Pixels.
constexpr float kEdgeClearingSeconds = 0.1f;
constexpr float kMusicFadeSeconds = 0.3f;

void TriggerHappenings() {
  if (HappeningManager::Instance) HappeningManager::Instance->TriggerAllHappenings();
}

// Passes an unset object through as null, so that callers need only one check.
template <class Detector>
Handle<Detector> DetectorOf(Handle<SceneObject> object) {
  return object ? object->Get<Detector>() : nullptr;
}

}  // namespace

void JumpHumanFlickJumpController::ExecuteFlickJump(Vec2 swipeDirection) {
  HideSwipeHint();
  // The velocity stays empty: ApplyJumpForce works out a flick's push from the heading once the
  // turn is over.
  StartRoutine(TurnAndLaunch({LaunchKind::Flick, SwipeHeading(swipeDirection), {}}));
}

void JumpHumanFlickJumpController::ExecuteTapJump(Vec2 tapPosition) {
  HideSwipeHint();
  const Vec3 target =
      TrajectoryCalculator::ScreenToWorldLandingPoint(tapPosition, mainCamera, tapGroundLayers, kTapRange);
  // A default vector stands for a tap that found no ground. Nothing has been blocked yet at this
  // point, so the player can simply tap again.
  if (target == Vec3()) return;

  const Vec3 start = Object().Position();
  const Vec3 velocity =
      TrajectoryCalculator::CalculateVelocityToTarget(start, target, tapJumpAngle, tapJumpMaxForce, tapJumpMinForce);
  // The heading is taken from the line to the target, so the diver faces the landing point when
  // the solved velocity is applied.
  StartRoutine(TurnAndLaunch({LaunchKind::Tap, Yaw(target - start), velocity}));
}

void JumpHumanFlickJumpController::ExecuteDragJump(Vec2 dragDirection, float dragDistance) {
  HideSwipeHint();
  const float heading = SwipeHeading(dragDirection);
  // Splits the drag's power between up and forward in the ratio of the two jump forces. With 6
  // upward and 4 forward the share is 4 / 10 = 0.4, so `split` is 0.6 of up plus 0.4 of the launch
  // direction. It is not normalised, so its length also affects the strength.
  const float forwardShare = InverseLerp(0, jumpUpwardForce + jumpForwardForce, jumpForwardForce);
  const Vec3 split = Lerp(kUp, LaunchDirection(heading), forwardShare);
  const Vec3 velocity = split * (CalculateDragPower(dragDistance) * WaterMultiplier());
  StartRoutine(TurnAndLaunch({LaunchKind::Drag, heading, velocity}));
}

float JumpHumanFlickJumpController::CalculateDragPower(float dragDistance) const {
  const float fullPower = jumpUpwardForce + jumpForwardForce * dragMaxForwardMultiplier;
  // Power grows linearly with the drag's length in pixels, and half the screen's height earns full
  // power. With a minimum of 2, forces of 6 and 4 and a multiplier of 1.5, full power is 6 + 4 *
  // 1.5 = 12, and a drag over a quarter of the height gives 7.
  return Lerp(dragMinForce, fullPower, dragDistance / kFullPowerDrag);
}

Routine JumpHumanFlickJumpController::ExecuteParabolicJumpWithCameraReturn(Vec3 initialVelocity) {
  // Blocked before the wait and not just in TurnAndLaunch, because the camera may take many frames
  // to return and a new gesture in that time would start a second launch.
  StopTakingInput();
  if (const Handle<CameraManager> camera = CameraManager::Instance) {
    // The return runs as the camera manager's own routine while this one waits on its handle.
    // Without a camera manager the launch follows at once.
    const RoutineHandle cameraReturn = camera->StartRoutine(camera->EndLandingPointCameraSmooth());
    co_await cameraReturn;
  }
  ExecuteParabolicJump(initialVelocity);
}

void JumpHumanFlickJumpController::ExecuteParabolicJump(Vec3 initialVelocity) {
  StartRoutine(TurnAndLaunch({LaunchKind::Aimed, Yaw(initialVelocity), initialVelocity}));
}

/// A second gesture would launch twice, and a step would carry the diver away from where the launch was solved.
void JumpHumanFlickJumpController::StopTakingInput() {
  enableFlickInput = false;
  if (body.walker) body.walker->BlockInput();
}

Routine JumpHumanFlickJumpController::TurnAndLaunch(Launch launch) {
  StopTakingInput();
  const Handle<RockStuckDetector> rockDetector = DetectorOf<RockStuckDetector>(rockObject);
  // Ends the watch on the rock before the turn begins, not at take-off, and only for launches that
  // count as a full dive.
  if (rockDetector && launch.IsFullDive()) rockDetector->StopMonitoring();

  // The take-off waits for the whole turn, so the diver leaves the ledge already facing the
  // heading.
  co_await TurnTo(launch.heading);
  TakeOff(launch);
}

Routine JumpHumanFlickJumpController::TurnTo(float heading) {
  // The start rotation is captured once, so each step blends from the same pose. The target has
  // yaw only, which also brings a leaning diver upright.
  const auto turn = [this, from = Object().Rotation(), to = Euler(0, heading, 0)](float t) {
    Object().SetRotation(useSlerp ? Slerp(from, to, t) : Lerp(from, to, t));
  };
  co_await Tween(rotationDuration, turn);
}

/// An aimed launch is given its velocity and sets the happenings off once everything else is in place, the others
/// at once.
void JumpHumanFlickJumpController::TakeOff(const Launch& launch) {
  const bool isAimed = launch.kind == LaunchKind::Aimed;
  // Comes before either call of Propel, which acts on the rigid body.
  SwitchToPhysicsMode();
  if (!isAimed) Propel(launch);
  StartRoutine(ClearTheEdge());

  StartCameraFollow(/*easeCloser=*/!isAimed);
  body.AnimateJump();
  if (UIManager::Instance) UIManager::Instance->ShowJumpDirectionArrow();
  PlayLaunchSounds(launch);

  StopTakingInput();
  // Each launch starts with its air control unused, and `kNever` marks that there is no earlier
  // use to wait for.
  airControlUsedCount = 0;
  lastAirControlTime = kNever;
  StartWatchers(launch);
  if (isAimed) Propel(launch);
  WatchForSpeedLines();
}

void JumpHumanFlickJumpController::Propel(const Launch& launch) {
  ApplyLaunchVelocity(launch);
  TriggerHappenings();
}

void JumpHumanFlickJumpController::SwitchToPhysicsMode() {
  body.SwitchToPhysics(physicsCollider, {rigidBodyMass, rigidBodyDrag, rigidBodyAngularDrag});
  isInPhysicsMode = true;
}

void JumpHumanFlickJumpController::ApplyLaunchVelocity(const Launch& launch) {
  // Without a rigid body no velocity is given and `jumpStartTime` stays as it was, yet Propel
  // still sets off the happenings.
  if (!body.rigidBody) return;
  if (launch.IsFullDive()) jumpStartTime = Time::Now();

  // The kinds differ in how the push acts. A flick is an impulse, so the body's mass weakens it;
  // drags and taps add a change of velocity whatever the mass; an aimed launch replaces the
  // velocity outright, so nothing left over bends the solved path.
  switch (launch.kind) {
    case LaunchKind::Flick:
      return ApplyJumpForce(launch.heading);
    case LaunchKind::Drag:
    case LaunchKind::Tap:
      return body.rigidBody->AddForce(launch.velocity, ForceMode::VelocityChange);
    case LaunchKind::Aimed:
      return body.rigidBody->SetVelocity(launch.velocity);
  }
}

void JumpHumanFlickJumpController::ApplyJumpForce(float heading) {
  // The swipe's speed is mapped to a run-up speed and then back to a share of effort. With a walk
  // of 2, a run of 6 and a swipe at half progress, `runUp` is 4 and `effort` 0.5, which between
  // forces of 3 and 12 gives 7.5 forward. With the speed-based jump off, the result is not used.
  const float runUp = Lerp(estimatedWalkSpeed, estimatedRunSpeed, Progress(calculatedSwipeVelocity, maxSwipeVelocity));
  const float effort = InverseLerp(estimatedWalkSpeed, estimatedRunSpeed, runUp);
  const float forward = enableSpeedBasedJump ? Lerp(minForwardForce, maxForwardForce, effort) : jumpForwardForce;

  const Vec3 push = VariedJump(LaunchDirection(heading), forward, jumpUpwardForce, jumpForceVariation);
  body.rigidBody->AddForce(push * WaterMultiplier(), ForceMode::Impulse);
}

// Scales flicks and drags only. Tap and aimed launches have a velocity solved for their path,
// which a factor would spoil.
float JumpHumanFlickJumpController::WaterMultiplier() const {
  return WaterLevelMultiplier(enableWaterBasedJump, levelManager, waterJumpMultiplierMin, waterJumpMultiplierMax);
}

/// The body is intangible for a moment, or the ledge underfoot would count as a strike.
Routine JumpHumanFlickJumpController::ClearTheEdge() {
  if (physicsCollider) physicsCollider->SetEnabled(false);
  co_await WaitSeconds(kEdgeClearingSeconds);
  // Checked again because the collider may have been destroyed during the wait.
  if (physicsCollider) physicsCollider->SetEnabled(true);
}

void JumpHumanFlickJumpController::StartCameraFollow(bool easeCloser) {
  const Handle<CameraManager> camera = CameraManager::Instance;
  if (!camera) return;

  // Following the rock ends first, so that the camera has one target, the diver.
  camera->StopFollowingRock();
  camera->StartFollowingJumpHumanImmediate(Object());
  if (easeCloser) camera->StartTransitionToFollowOffset2();
}

void JumpHumanFlickJumpController::PlayLaunchSounds(const Launch& launch) {
  if (body.walker) body.walker->PlayJumpSound();
  fallSound.Start(launch.kind == LaunchKind::Aimed ? 0 : FallSound::kQuietDb);

  // Music stops only for a full dive, and only in a level whose table entry asks for it.
  const bool stopsMusic = launch.IsFullDive() && TableEnables(&LevelTable::stopBgmDuringJump);
  if (stopsMusic && IsMusicPlaying()) StopMusic(kMusicFadeSeconds);
}

void JumpHumanFlickJumpController::StartWatchers(const Launch& launch) const {
  if (proximitySlowMotion && launch.IsFullDive()) proximitySlowMotion->SetColliderEnabled(true);

  const Handle<JumpHumanStuckDetector> stuckDetector = DetectorOf<JumpHumanStuckDetector>(Object());
  // Tap launches are not watched. For the others the detector waits out its own start delay, so
  // the moments around take-off do not count as being stuck.
  if (stuckDetector && launch.kind != LaunchKind::Tap) stuckDetector->StartMonitoring();
}

// TakeOff calls this last, when an aimed body has its velocity too.
void JumpHumanFlickJumpController::WatchForSpeedLines() const {
  const Handle<ConcentrationLineEffectController> speedLines = ConcentrationLineEffectController::Instance;
  if (speedLines && body.rigidBody) speedLines->StartMonitoring(body.rigidBody);
}
