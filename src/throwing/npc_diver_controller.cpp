/*
 * Launches a computer-controlled figure toward a stored target after its rock has landed.
 * SetGoalSphereTarget has to come before OnRockLanded, which otherwise warns and skips the dive.
 * One routine then waits, hands the body over from the character controller to physics, plays the
 * animation and applies a velocity with random error. ResetDiver reverses the hand-over and
 * forgets the target, so the next dive needs a new one.
 */
#include "throwing/npc_diver_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "flow/utility/trajectory_calculator.h"
#include "throwing/npc_simple_throw_controller.h"

void NPCDiverController::Initialize() {
  // OnEnable and OnRockLanded both come here, and only the first call does the lookups. References
  // that are already set are kept.
  if (std::exchange(isInitialized, true)) return;
  if (!npcRigidbody) npcRigidbody = Object().Get<RigidBody>();
  if (!characterController) characterController = Object().Get<CharacterController>();
  if (!animator) animator = Object().Get<Animator>();
  if (!throwController) throwController = Object().Get<NPCSimpleThrowController>();
}

void NPCDiverController::OnRockLanded() {
  Initialize();
  if (throwModel) throwModel->SetActive(false);
  if (!goalSphereTarget) return Log::Warning("[NPCDiver] 目標GoalSphere位置が未設定のため、ジャンプをスキップ");
  // A second landing during the wait does not start a second jump.
  if (!jumpCoroutine.IsRunning()) jumpCoroutine = StartRoutine(JumpAfterDelay());
}

Routine NPCDiverController::JumpAfterDelay() {
  co_await WaitSeconds(waitTimeAfterSplash);
  // Has to come before AddForce, as a kinematic body does not respond to forces.
  SwitchToPhysics();
  if (animator) {
    // Root motion would move the figure along with the animation and compete with the physics.
    animator->applyRootMotion = false;
    animator->Play(jumpAnimationName);
  }
  // The target is still set here, because ResetDiver, which clears it, stops this routine first.
  const Vec3 velocity = CalculateJumpForce(*goalSphereTarget);
  Log::ErrorIf(!npcRigidbody, "[NPCDiver] Rigidbodyがないため、ジャンプできません");
  // VelocityChange ignores mass, so rigidBodyMass does not alter the launch speed.
  if (npcRigidbody) npcRigidbody->AddForce(velocity, ForceMode::VelocityChange);
  Log::InfoIf(showDebugLogs, "[NPCDiver] 初速: {}", velocity);
}

void NPCDiverController::SwitchToPhysics() {
  if (characterController) characterController->SetEnabled(false);
  if (!npcRigidbody) return;
  npcRigidbody->mass = rigidBodyMass;
  npcRigidbody->drag = rigidBodyDrag;
  npcRigidbody->angularDrag = rigidBodyAngularDrag;
  npcRigidbody->useGravity = true;
  npcRigidbody->SetKinematic(false);
}

// A target that cannot be reached at this angle gets the top speed. The random share is applied
// after the cap: at 15 percent, 20 becomes 17 to 23, and 50 can reach 57.5.
Vec3 NPCDiverController::CalculateJumpForce(Vec3 target) const {
  const Vec3 offset = target - Object().Position();
  const float speed =
      std::min(TrajectoryCalculator::SpeedToReach(offset, verticalAngle).value_or(maxJumpForce), maxJumpForce);
  const float spread = jumpPowerRandomPercent / 100;
  const Vec3 velocity =
      TrajectoryCalculator::DirectionToward(offset, verticalAngle) * speed * (1 + Random::Range(-spread, spread));
  if (horizontalRandomAngle <= 0) return velocity;
  // Turning about the vertical axis changes the heading and keeps the pitch.
  return AngleAxis(Random::Range(-horizontalRandomAngle, horizontalRandomAngle), kUp) * velocity;
}

void NPCDiverController::ResetDiver() {
  jumpCoroutine.Stop();
  goalSphereTarget.reset();
  if (characterController) characterController->SetEnabled(true);
  if (npcRigidbody) {
    npcRigidbody->SetKinematic(true);
    npcRigidbody->useGravity = false;
  }
  if (throwController) throwController->SetEnabled(true);
}

void NPCDiverController::TestJump() {
  if (!goalSphereTarget) SetGoalSphereTarget(Object().Position() + Object().Forward() * 10.0f + kUp * 2.0f);
  OnRockLanded();
}
