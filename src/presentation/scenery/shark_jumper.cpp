/*
 * Swims a shark in a circle until the aiming line disappears, then dips it and launches it with
 * physics. Frames drive the swim and watch the line, a routine times the dip, and physics steps
 * add lift and spin after the leap. `_hasJumped` hands the object from one to the other, and the
 * end of a restart brings it back to the start.
 */
#include "presentation/scenery/shark_jumper.h"

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "flow/water/water_splash.h"
#include "presentation/scenery/circuit.h"
#include "presentation/stagecraft.h"

namespace {

// Turns the nose from -X to the forward axis, which is the one that the circuit's facing aims.
constexpr float kModelYaw = 90;

}  // namespace

void SharkJumper::OnStart() {
  body = Object().Get<RigidBody>();
  if (!sharkAnimator) sharkAnimator = Object().GetInChildren<Animator>();
  waterSplash = FindTagged<WaterSplash>(waterTag);
  Freeze(body);
  startPosition = Object().Position();
  startRotation = Object().Rotation();
}

void SharkJumper::OnFrame() {
  // The watch comes first so that it runs every frame, also before any leap.
  if (retry.HasRestartEnded() && _hasJumped) ResetToStart();
  if (!ParabolicJumpTrajectory::Instance) return;
  WatchAimingLine();
  if (!_hasJumped) Swim();
}

void SharkJumper::OnPhysicsStep() {
  if (_hasJumped && ParabolicJumpTrajectory::Instance) Soar();
}

void SharkJumper::WatchAimingLine() {
  const bool isVisible = IsAimingLineVisible();
  // True only in the frame in which the line goes from visible to hidden.
  const bool wasReleased = std::exchange(wasLineVisible, isVisible) && !isVisible;
  // The flag stays up until the reset, so aiming again cannot start a second leap.
  if (wasReleased && !std::exchange(isLeapPending, true)) StartRoutine(DipAndLeap());
}

void SharkJumper::Swim() {
  swimTime += Time::Delta();
  const Circuit circuit{swimRadius, swimSpeed, bobAmplitudeY, bobSpeedY};
  // Built from the start position each frame, so the dip adds no drift.
  Object().SetPosition(startPosition + circuit.OffsetAt(swimTime) + kDown * dip);
  if (const auto facing = circuit.FacingAt(swimTime)) Object().SetRotation(*facing * Euler(0, kModelYaw, 0));
}

Routine SharkJumper::DipAndLeap() {
  if (delayAfterPlayerJump > 0) co_await WaitSeconds(delayAfterPlayerJump);
  // The shark goes on swimming while Swim applies the dip. Squaring makes it sink slowly at first:
  // halfway through, 0.25 of 1.5 metres is 0.375.
  co_await Tween(sinkDuration, [this](float progress) { dip = progress * progress * sinkDepth; });
  Leap();
}

void SharkJumper::Leap() {
  // From here Swim no longer sets the position, which would hold the body back from its flight.
  _hasJumped = true;
  const Vec3 angles = ToEuler(Object().Rotation());
  Object().SetRotation(Euler(angles.x, angles.y, sinkRotationZ));
  SetTrigger(sharkAnimator, jumpAnimationTrigger);
  if (enableSplash && waterSplash) waterSplash->PlaySharkSplashAt(Object().Position(), splashScale);
  Fling(body, kUp * jumpForce);
}

void SharkJumper::Soar() {
  // This rise comes on top of the speed that the body got from the fling.
  Object().SetPose(Object().Position() + kUp * (yMoveSpeed * Time::Delta()),
                   Object().Rotation() * AngleAxis(rotationSpeed * Time::Delta(), kForward));
}

void SharkJumper::ResetToStart() {
  // A dip still waiting would otherwise make the shark leap after it was put back.
  StopAllRoutines();
  _hasJumped = isLeapPending = wasLineVisible = false;
  swimTime = dip = 0;
  Freeze(body);
  Object().SetPose(startPosition, startRotation);
}
