// The flight: the forces of each physics step, and the two ways of steering.

#include "diver/camera_axes.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "flow/levels/level_table.h"
#include "flow/utility/gesture.h"

namespace {
constexpr float kRestingFingerSpeed = 0.1f;  // Pixels a second.
constexpr float kNominalFingerSpeed = 1000;
constexpr float kMinSteeringEffort = 0.1f;
constexpr float kMaxSteeringEffort = 2;
constexpr float kMinSteering = 0.01f;
constexpr float kDragGain = 10;
constexpr float kAirSwipeGain = 2;
}  // namespace

void JumpHumanFlickJumpController::TriggerBuoyancy() {
  // Where the table leaves this setting off, the flag stays down: there is no damping, and the
  // downward pull goes on if the level enables it.
  if (TableEnables(&LevelTable::enableUnderwaterCameraFollow)) isBuoyancyActive = true;
}

void JumpHumanFlickJumpController::OnPhysicsStep() {
  // Stands before the mode check, so damping goes on after physics mode has ended, until
  // ResetPhysicsMode clears the flag.
  if (isBuoyancyActive) ApplyWaterDamping();
  if (!isInPhysicsMode) return;

  if (!isBuoyancyActive) ApplyDownwardAcceleration();
  if (enableDragControl && isDragControlActive) ApplyDragSteering();
  if (body.rigidBody) fallSound.Follow(body.rigidBody->Velocity().y);
}

void JumpHumanFlickJumpController::ApplyWaterDamping() const {
  // The factor applies per step, so it compounds: at 0.9 about 35% of the speed is left after ten
  // steps.
  if (const Handle<RigidBody> sinking = SteeredBody()) sinking->SetVelocity(sinking->Velocity() * waterVelocityDamping);
}

void JumpHumanFlickJumpController::ApplyDownwardAcceleration() const {
  if (!body.rigidBody || !TableEnables(&LevelTable::enableDownwardAcceleration)) return;
  // With the defaults, one second after the launch the ramp is at (1 - 0.5) / 1 = 0.5, for a force
  // of at most 2.5.
  body.rigidBody->AddForce(Pull().At(Time::Since(jumpStartTime), body.rigidBody->Velocity()));
}

void JumpHumanFlickJumpController::ApplyDragSteering() const {
  const Handle<RigidBody> steered = SteeredBody();
  if (!steered || (!ragdollHipsRigidbody && steered->IsKinematic())) return;  // The hips are steered as they are.

  // The values are set once per frame but applied per physics step, so several steps in one frame
  // repeat the same push.
  if (Length(accumulatedDragForce) > kMinSteering) steered->AddForce(accumulatedDragForce);
  if (Length(accumulatedDragTorque) > kMinSteering) steered->AddTorque(accumulatedDragTorque);
}

void JumpHumanFlickJumpController::ReadDragControl() {
  // EndDragControl clears the press time, so steering needs a fresh press and a fresh wait each
  // time.
  if (!Input::Held() || !dragStartTime) return EndDragControl();

  if (!isDragControlActive && Time::Since(*dragStartTime) >= dragTimeThreshold) {
    isDragControlActive = true;
    // Measured from where the finger is now. Otherwise all its movement during the wait would
    // arrive as one jolt.
    previousDragPosition = Input::Position();
    // The same press may have begun an air swipe, which must not fire as well when the finger
    // lifts.
    isAirControlDragging = false;
    HideSwipeHint();
    EndSwipeTrail();
  }
  if (isDragControlActive) UpdateDragSteering();
}

void JumpHumanFlickJumpController::UpdateDragSteering() {
  const Vec2 moved = Input::Position() - std::exchange(previousDragPosition, Input::Position());
  // A frame without elapsed time counts as a resting finger, which avoids dividing by zero and
  // leaves the steering at nothing.
  const float fingerSpeed = Time::Delta() > 0 ? Length(moved) / Time::Delta() : 0;
  accumulatedDragForce = accumulatedDragTorque = {};
  if (fingerSpeed <= kRestingFingerSpeed || !mainCamera) return;

  // A finger at 1000 pixels a second gives an effort of 1, at 3000 it is held to 2, and at 50 it
  // is raised to 0.1.
  const float effort = std::clamp(fingerSpeed / kNominalFingerSpeed, kMinSteeringEffort, kMaxSteeringEffort);
  const Vec3 direction = CameraAxes::FlatOf(mainCamera->Object()).Direction(Deflection(moved, kDragGain));
  accumulatedDragForce = direction * (dragForceMultiplier * effort);
  // Only sideways movement twists the diver. With the defaults, 1% of the screen's width at effort
  // 1 gives 0.01 * 10 * 2 = 0.2.
  accumulatedDragTorque = kUp * (moved.x / Screen::kWidth * kDragGain * dragTorqueMultiplier * effort);
}

void JumpHumanFlickJumpController::EndDragControl() {
  isDragControlActive = false;
  dragStartTime.reset();
  accumulatedDragForce = accumulatedDragTorque = {};
}

void JumpHumanFlickJumpController::ReadAirControl() {
  const bool isCoolingDown = lastAirControlTime >= 0 && Time::Since(lastAirControlTime) < airControlCooldown;
  // Returns before the press is read, so a swipe begun during the cooldown is ignored even if it
  // ends after it.
  if (airControlUsedCount >= maxAirControlCount || isCoolingDown) return;

  if (Input::Pressed() && !IsPointerOverUI()) {
    HideSwipeHint();
    airControlStartPosition = Input::Position();
    isAirControlDragging = true;
    BeginSwipeTrail(maxSwipeInputTime);
  }
  if (!isAirControlDragging) return;

  if (Input::Held()) UpdateSwipeTrail();
  if (!Input::Released()) return;
  SteerInAir(Input::Position() - airControlStartPosition);
  EndSwipeTrail();
  isAirControlDragging = false;
}

void JumpHumanFlickJumpController::SteerInAir(Vec2 swipe) {
  // A tap pushes toward the pointer's place as seen from the diver, a longer swipe along its own
  // direction.
  const bool isTap = Length(swipe) <= airControlTapThreshold;
  // A tap has no direction without a camera. Returning here spends neither a use nor the cooldown.
  if (!body.rigidBody || (isTap && !mainCamera)) return;

  if (mainCamera) {
    const Vec2 onScreen = isTap ? TowardPointer(*mainCamera, Object().Position()) : Deflection(swipe, kAirSwipeGain);
    const Vec3 direction = CameraAxes::FlatOf(mainCamera->Object()).Direction(onScreen);
    // An impulse acts once, unlike the drag's force on each step. With the default mass of 1 and
    // force of 3, a direction of length 1 adds 3 metres a second.
    body.rigidBody->AddForce(direction * airControlForce, ForceMode::Impulse);
  }
  if (body.animator) body.animator->Play("JumpStart");
  ++airControlUsedCount;
  lastAirControlTime = Time::Now();
}
