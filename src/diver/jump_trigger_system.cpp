/*
 * Launches a diver who walks into the trigger, and gives back control after the landing. Jump
 * saves the walking speed, adopts the diver's body, hands it to physics and pushes it forward and
 * up; a routine then polls for ground and restores walking. While physics drives the body, each
 * physics step matches the wind to the speed of the fall. The trigger fires once and stays spent
 * until ResetTrigger, which also stops a routine that is still waiting.
 */
#include "diver/jump_trigger_system.h"

#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_human_stuck_detector.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "flow/levels/level_manager.h"
#include "flow/utility/launch_math.h"
#include "presentation/happenings/happening_manager.h"

namespace {
constexpr float kLandingCheckInterval = 0.1f;
constexpr float kLandingRayLift = 0.1f;  // Above the feet, so that the ray starts outside the ground.

/// The finger that walked the diver off the edge is still down, and lifting it must not launch the diver again.
void StopJumpGestures(const SceneObject& diver) {
  if (const auto jumper = diver.Get<JumpHumanFlickJumpController>()) jumper->DisableFlickInput();
}

}  // namespace

void JumpTriggerSystem::OnStart() {
  hasTriggeredJump = false;
  if (enableWaterBasedJump && !levelManager) levelManager = Scene::Find<LevelManager>();
}

void JumpTriggerSystem::OnTriggerEnter(Collider& other) {
  // The collider that enters may belong to a child of the diver, so the walker is looked for up
  // the hierarchy.
  const Handle<JumpHumanController> walker = other.Object().GetInParents<JumpHumanController>();
  if (walker && walker->IsActive() && !hasTriggeredJump) Jump(*walker);
}

void JumpTriggerSystem::OnPhysicsStep() {
  if (isInPhysicsMode && body.rigidBody) fallSound.Follow(body.rigidBody->Velocity().y);
}

void JumpTriggerSystem::Jump(JumpHumanController& walker) {
  hasTriggeredJump = true;
  // Read while the diver still walks, before the switch to physics. JumpVelocity uses it below.
  savedPlayerSpeed = walker.CurrentSpeed();
  // Must come before the switch and the push: it makes sure that there is a rigid body, which the
  // push uses without a check.
  AdoptDiver(walker.Object());
  StopJumpGestures(walker.Object());

  body.SwitchToPhysics(physicsCollider, {rigidBodyMass, rigidBodyDrag, rigidBodyAngularDrag});
  isInPhysicsMode = true;
  body.rigidBody->AddForce(JumpVelocity(walker.Object().Forward()), ForceMode::VelocityChange);

  body.AnimateJump();
  walker.PlayJumpSound();
  if (HappeningManager::Instance) HappeningManager::Instance->TriggerAllHappenings();
  fallSound.Start();
  controlReturn = StartRoutine(ReturnControlOnLanding());
}

void JumpTriggerSystem::AdoptDiver(SceneObject& diver) {
  // Added before the body is gathered, so that DiverBody::Of can find it.
  diver.GetOrAdd<RigidBody>();
  body = DiverBody::Of(diver);

  const Handle<JumpHumanFlickJumpController> jumper = diver.Get<JumpHumanFlickJumpController>();
  if (!physicsCollider && jumper) physicsCollider = jumper->physicsCollider;
  Log::WarningIf(enableDebugLogs && !physicsCollider,
                 "[korvane] physicsColliderが設定されていません！Inspectorで設定してください。");
}

Vec3 JumpTriggerSystem::JumpVelocity(Vec3 facing) const {
  // With the default values, walking at 5 gives 3 + 1.2 * 5 = 9, and from 7.5 upward the strength
  // stays at the cap of 12.
  const float bySpeed = std::min(minForwardForce + speedMultiplier * savedPlayerSpeed, maxForwardForce);
  const float forward = enableSpeedBasedJump ? bySpeed : jumpForwardForce;
  const float multiplier = WaterLevelMultiplier(enableWaterBasedJump, levelManager, waterJumpMultiplierMin,
                                                waterJumpMultiplierMax, enableDebugLogs);
  return VariedJump(facing, forward, jumpUpwardForce, jumpForceVariation) * multiplier;
}

Routine JumpTriggerSystem::ReturnControlOnLanding() {
  // The delay comes before the first check, because just after the jump the ray would still hit
  // the ledge and end the flight at once.
  co_await WaitSeconds(controlReturnDelay);
  while (!IsNearGround()) co_await WaitSeconds(kLandingCheckInterval);
  RestoreCharacterControl();
  // Down on land below the stand, not in the water: the dive has failed, and with its input blocked the diver stands
  // there for good unless the stuck monitor says so.
  if (body.walker) {
    if (const auto stuck = body.walker->Object().Get<JumpHumanStuckDetector>()) stuck->StartMonitoring();
  }
}

bool JumpTriggerSystem::IsNearGround() const {
  // With the walker gone there is nothing to wait for, and true ends the polling loop.
  if (!body.walker) return true;
  const Ray down{body.walker->Object().Position() + kUp * kLandingRayLift, kDown};
  // The ray's length includes the lift: with the defaults of 0.5 and 0.1 it finds ground up to 0.4
  // below the feet.
  return Physics::CastRay(down, landingCheckDistance, groundLayers).has_value();
}

void JumpTriggerSystem::RestoreCharacterControl() {
  body.SwitchToWalking(physicsCollider);
  isInPhysicsMode = false;
}

void JumpTriggerSystem::ResetTrigger() {
  hasTriggeredJump = false;
  savedPlayerSpeed = 0;
  // Stopped before control is restored, or a routine still waiting could later restore it a second
  // time and start the stuck monitor in the next attempt.
  controlReturn.Stop();
  fallSound.Stop();
  body.AnimateStanding();
  // Only for a diver still in flight; after a landing the routine has already done it.
  if (isInPhysicsMode) RestoreCharacterControl();
}

void JumpTriggerSystem::DebugStatus() const {
  Log::Info("[korvane] [ジャンプトリガー] triggered={} physics={} speed={:.2f}", hasTriggeredJump, isInPhysicsMode,
            savedPlayerSpeed);
}
