/*
 * Throws a rock from a computer-controlled figure's hand, either by itself after a delay or on
 * request. ThrowRock fixes the direction, then starts two routines side by side: one plays the
 * swing and hides the rock in the hand, the other waits and launches a newly made rock. Each
 * routine has its own flag, and a new throw is refused until both are clear. If a diver is set,
 * the launched rock carries a reference to it.
 */
#include "throwing/npc_simple_throw_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "throwing/rock_controller.h"

void NPCSimpleThrowController::OnCreate() {
  if (autoThrowOnStart) StartRoutine(ThrowByItself());
}

Routine NPCSimpleThrowController::ThrowByItself() {
  co_await WaitSeconds(autoThrowDelay);
  ThrowRock();
}

void NPCSimpleThrowController::ThrowRock() {
  if (isThrowingAnimation || isThrowDelayActive) return;
  // Drawn before the waits, so turning the figure during the delay does not change the throw.
  savedThrowDirection = CalculateThrowDirection();
  StartRoutine(AnimateThrow());
  StartRoutine(LaunchAfterDelay());
}

Vec3 NPCSimpleThrowController::CalculateThrowDirection() const {
  const float yaw = Random::Range(-horizontalRandomRange, horizontalRandomRange);
  const Vec3 heading = AngleAxis(yaw, kUp) * Object().Forward();
  // Tilting about the level axis at right angles to the heading keeps the yaw. An angle of 15
  // points the throw downward by sin 15, about 0.26 of its length.
  return Normalized(AngleAxis(verticalAngle, Normalized(Cross(kUp, heading))) * heading);
}

Routine NPCSimpleThrowController::AnimateThrow() {
  isThrowingAnimation = true;
  if (animator) animator->Play(throwAnimationName);
  if (rockHideDelay > 0) {
    co_await WaitSeconds(rockHideDelay);
    if (handRockObject) handRockObject->SetActive(false);
  }
  // With the defaults, 1 - 0.3 leaves 0.7 s. If the rock is hidden only at or after the end of the
  // animation, there is no second wait.
  if (throwAnimationDuration > rockHideDelay) co_await WaitSeconds(throwAnimationDuration - rockHideDelay);
  isThrowingAnimation = false;
}

Routine NPCSimpleThrowController::LaunchAfterDelay() {
  isThrowDelayActive = true;
  // Lets the animator pose the hand first, as ExecuteThrow reads the position from handLocator.
  co_await NextFrame();
  co_await EndOfFrame();
  co_await WaitSeconds(throwDelay);
  ExecuteThrow();
  // ExecuteThrow returns here after an error as well, so a failed throw does not block the next
  // one.
  isThrowDelayActive = false;
}

void NPCSimpleThrowController::ExecuteThrow() {
  if (!rockPrefab) return Log::Error("[NPCThrow] RockPrefabが設定されていません");
  if (!handLocator) return Log::Error("[NPCThrow] HandLocatorが設定されていません");

  SceneObject& rock =
      Scene::Instantiate(rockPrefab, {.position = handLocator->Position(), .rotation = handLocator->Rotation()});
  const auto body = rock.Get<RigidBody>();
  if (!body) {
    Log::Error("[NPCThrow] {} にRigidbodyがありません", rock.name);
    return rock.DestroyNow();
  }
  body->useGravity = true;
  body->SetKinematic(false);
  // An enabled controller would let the player's swipes throw this rock.
  if (const auto controller = rock.Get<RockController>()) controller->SetEnabled(false);
  // An impulse is divided by the mass: 10 on a rock of mass 2 adds a speed of 5.
  body->AddForce(savedThrowDirection * Random::Range(minPower, maxPower), ForceMode::Impulse);
  if (diverController) rock.Add<NPCRockOwner>().ownerDiverController = diverController;
  Log::InfoIf(showDebugLogs, "[NPCThrow] 初速: {}", body->Velocity());
}

void NPCSimpleThrowController::ResetThrow() {
  // Also cancels an automatic throw that is still waiting. The stopped routines never reach their
  // last lines, so the flags have to be cleared here.
  StopAllRoutines();
  isThrowingAnimation = isThrowDelayActive = false;
  if (handRockObject) handRockObject->SetActive(true);
}
