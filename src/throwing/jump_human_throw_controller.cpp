/*
 * Plays the throwing figure's arm swing and its turn, and tells where its hand is. One instance
 * registers itself on creation and survives scene changes. Swing and turn run as separate routines
 * whose handles double as state, since IsThrowingAnimation and IsRotating ask whether they run. A
 * throw requested during a throw is dropped, whereas a new turn replaces the running one. Until
 * the hand has a believable pose, its position is estimated from the body.
 */
#include "throwing/jump_human_throw_controller.h"

#include "diver/jump_human_controller.h"
#include "engine/animation/animator.h"

namespace {

/// Where the hand is taken to be, in metres from the feet, while it has no pose.
constexpr float kHandReach = 0.4f;
constexpr float kHandHeight = 1.3f;

void ReportNoAnimator() { Log::Error("[korvane] JumpHumanThrowController: Animatorが見つかりません"); }

}  // namespace

void JumpHumanThrowController::OnCreate() {
  if (Instance) {
    Log::Warning("JumpHumanThrowController instance already exists. Destroying duplicate instance.");
    // Returns before Instance is touched, so the first figure stays registered.
    return Object().Destroy();
  }
  Instance = this;
  Object().KeepAcrossScenes();
  animator = Object().Get<Animator>();
  // Instance is already set at this point, so a figure without an animator can still be reached.
  // That is why PlayThrowAnimation tests the animator again.
  if (!animator) {
    ReportNoAnimator();
    SetEnabled(false);
  }
}

void JumpHumanThrowController::OnStart() { StartRoutine(AwaitFirstPose()); }

Routine JumpHumanThrowController::AwaitFirstPose() {
  // Waits for the end of the next frame, by which time the animator has had a chance to pose the
  // hand.
  co_await NextFrame();
  co_await EndOfFrame();
  isAnimatorReady = true;
}

// The throw

void JumpHumanThrowController::PlayThrowAnimation() {
  if (!animator) return ReportNoAnimator();
  if (!IsThrowingAnimation()) currentThrowCoroutine = StartRoutine(Throw());
}

Routine JumpHumanThrowController::Throw() {
  animator->Play(THROW_ANIMATION_NAME);
  if (rockHideDelay > 0) {
    co_await WaitSeconds(rockHideDelay);
    HideHandRock();
  }
  // With the defaults the rock is hidden at 0.3 s, 0.7 s of animation remain, and the post-throw
  // delay ends the routine at 1.2 s. A negative hide delay counts as 0 so that it cannot lengthen
  // the throw. The rock stays hidden until ResetHandRock.
  const float remaining = throwAnimationDuration - std::max(rockHideDelay, 0.0f);
  if (remaining > 0) co_await WaitSeconds(remaining);
  if (postThrowDelay > 0) co_await WaitSeconds(postThrowDelay);
}

// The turn

void JumpHumanThrowController::RotateToThrowDirection(float targetAngle, float duration) {
  // Without this, two turns would write the rotation in the same frames.
  currentRotationCoroutine.Stop();
  currentRotationCoroutine = StartRoutine(Turn(targetAngle, duration < 0 ? rotationDuration : duration));
}

Routine JumpHumanThrowController::Turn(float targetAngle, float duration) {
  const float start = Yaw(Object().Forward());
  // The signed shorter difference: from 350 to 10 degrees it is +20, so the figure passes through
  // 360 instead of swinging back by 340.
  const float turn = DeltaAngle(start, targetAngle);
  const auto face = [this, start, turn](float progress) { Object().SetRotation(Euler(0, start + turn * progress, 0)); };
  co_await Tween(duration, face);
}

void JumpHumanThrowController::ResetRotation() {
  // A turn still running would overwrite the restored pose at its next step.
  currentRotationCoroutine.Stop();
  ResetToInitialPosition();
}

// The hand

bool JumpHumanThrowController::IsHandAnimated() const {
  // The height is measured from the figure's own feet, so a raised stand does not matter. A hand
  // 1.5 m up counts as animated; one at 2 m does not, and the estimate is used.
  return isAnimatorReady && handLocator &&
         handLocator->Position().y - Object().Position().y <= TPOSE_DETECTION_THRESHOLD;
}

Vec3 JumpHumanThrowController::GetHandWorldPosition() const {
  if (IsHandAnimated()) return handLocator->Position();
  return Object().Position() + Object().Forward() * kHandReach + kUp * kHandHeight;
}

Quat JumpHumanThrowController::GetHandWorldRotation() const {
  return IsHandAnimated() ? handLocator->Rotation() : Object().Rotation();
}

void JumpHumanThrowController::SetHandRockShown(bool shown) {
  if (!handRockObject) return Log::WarningIf(enableDebugLogs, "[korvane] [投擲モーション] handRockObjectが未設定です");
  handRockObject->SetActive(shown);
}

// On and off the stage

void JumpHumanThrowController::Hide() {
  // The throw ends first, because its pending hide step could otherwise hide the rock again after
  // ResetHandRock.
  StopThrowAnimation();
  ResetHandRock();
  if (const auto walker = Object().Get<JumpHumanController>()) walker->SetActive(false);
  Object().SetActive(false);
}

void JumpHumanThrowController::Show() {
  Object().SetActive(true);
  ResetHandRock();
}

void JumpHumanThrowController::LogEvent(std::string_view event) const {
  Log::InfoIf(enableDebugLogs, "[korvane] [投擲モーション] {}: {:.2f}", event, Time::Now());
}

void JumpHumanThrowController::DebugStatus() const {
  Log::Info("[korvane] [投擲モーション] throwing: {}, rotating: {}, animatorReady: {}, position: {}, hand: {}",
            IsThrowingAnimation(), IsRotating(), isAnimatorReady, Object().Position(), GetHandWorldPosition());
}

// Replaces the pose that ResetRotation and ResetToInitialPosition return to.
void JumpHumanThrowController::SaveCurrentPositionAsInitial() {
  initialPosition = Object().Position();
  initialRotation = Object().Rotation();
}
