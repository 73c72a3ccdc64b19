/*
 * Keeps a shark hidden and frozen until the jump, then places it under the water near the
 * predicted landing and flings it upward. The action works out the place and the delay, Leap waits
 * and launches, and Splash runs beside it with a delay of its own. The lower the level's water,
 * the longer the wait.
 */
#include "presentation/happenings/shark_happening_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene.h"
#include "flow/water/water_splash.h"
#include "presentation/stagecraft.h"

namespace {

// Used when the level gives no water height. It equals the default `maxWaterHeight`, so the wait
// is then `baseDelay`.
constexpr float kDefaultWaterHeight = -100;
// A roll of -90 degrees about Z turns the model's nose from -X to straight up.
constexpr float kNoseUpRoll = -90;

}  // namespace

void SharkHappeningController::OnCreate() {
  body = Object().Get<RigidBody>();
  renderer = Object().GetInChildren<Renderer>();
  if (!sharkAnimator) sharkAnimator = Object().GetInChildren<Animator>();
}

void SharkHappeningController::StartIdling() {
  BeginIdling();
  Freeze(body);
  if (renderer) renderer->SetEnabled(false);
  Object().SetActive(false);
  SetTrigger(sharkAnimator, idleAnimationTrigger);
}

void SharkHappeningController::ExecuteAction() {
  if (!BeginExecuting()) return;
  Object().SetActive(true);

  const float waterHeight = LevelWaterHeight().value_or(kDefaultWaterHeight);
  const Handle<SceneObject> water = Scene::FindWithTag(waterTag);
  // The tagged water object decides where the surface is; the level's water height fills in for it
  // here, but alone sets the delay below.
  const float surface = water ? water->Position().y : waterHeight;
  const Vec3 target = PredictedLanding().value_or(Object().Position());
  const Vec3 from = WithY(target + RandomInDisc(spawnRadius) + kForward * zAxisOffset, surface - waitDepthBelowWater);
  // The range is given from high to low, so the share grows as the water drops: at -125, between
  // -100 and -150, it is 0.5, which makes the delay 0.5 seconds.
  StartRoutine(Leap(from, Lerp(baseDelay, maxDelay, InverseLerp(maxWaterHeight, minWaterHeight, waterHeight))));
}

Routine SharkHappeningController::Leap(Vec3 from, float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  Freeze(body);
  Object().SetPose(from, Euler(0, 0, kNoseUpRoll));
  // The shark stays unseen for one more frame after the move, so it is not shown at its old place.
  co_await NextFrame();

  if (renderer) renderer->SetEnabled(true);
  PlayEffectIf(enableSharkSE, sharkSEKey);
  // A routine of its own, so that the splash delay does not hold back the leap.
  StartRoutine(Splash(from));
  SetTrigger(sharkAnimator, jumpAnimationTrigger);
  Fling(body, kUp * jumpForce);
  // After a retry during the wait it is idle again, and must stay ready for the next jump.
  if (IsExecuting()) Complete();
}

Routine SharkHappeningController::Splash(Vec3 at) {
  if (splashDelay > 0) co_await WaitSeconds(splashDelay);
  if (const auto water = FindTagged<WaterSplash>(waterTag)) water->PlaySharkSplashAt(at);
}
