#include "presentation/happenings/car_happening_controller.h"

#include "diver/jump_human_flick_jump_controller.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/renderer.h"
#include "flow/water/water_splash.h"
#include "presentation/stagecraft.h"

namespace {

constexpr float kShortestFlight = 0.1f;  ///< Seconds, like the next.
constexpr float kSinkingTime = 0.5f;
constexpr float kModelYaw = -90;

}  // namespace

void CarHappeningController::OnCreate() {
  body = Object().Get<RigidBody>();
  _renderers = Object().GetAllInChildren<Renderer>(Inactive::Include);
}

void CarHappeningController::Initialize(std::shared_ptr<const HappeningDefinition> definition,
                                        Handle<CliffHappeningLocators> locators, const Waypoints& pathWaypoints,
                                        int index) {
  BaseHappeningController::Initialize(std::move(definition), locators, pathWaypoints, index);
  _hasPlayedSplash = false;
}

void CarHappeningController::StartIdling() {
  BeginIdling();
  PutAway();
}

void CarHappeningController::ExecuteAction() {
  if (!BeginExecuting()) return;
  Object().SetActive(true);
  const Handle<JumpHumanFlickJumpController> diver = Scene::Find<JumpHumanFlickJumpController>();
  if (diver) _initialPlayerPosition = diver->Object().Position();
  StartRoutine(Launch());
}

Routine CarHappeningController::Launch() {
  if (launchDelay > 0) co_await WaitSeconds(launchDelay);
  const float side = DrawSideOffset();
  const Vec3 from = _initialPlayerPosition + Vec3(side, spawnHeightOffset, -spawnDistanceBehindCamera);
  const Vec3 to = PredictedLanding().value_or(Vec3()) + kRight * side;

  Object().SetPosition(from);
  const Vec3 heading = HorizontalDirection(to - from);
  if (heading != Vec3()) Object().SetRotation(LookRotation(heading) * Euler(0, kModelYaw, 0));
  Show(true);
  PlayEffectIf(enableCarSE, carSEKey);
  if (body) Throw(from, to);
  Complete();
}

float CarHappeningController::DrawSideOffset() const {
  if (spawnXOffsetRange <= spawnXForbiddenRange) return 0;
  const bool isRight = Random::Value() > 0.5f;
  const float distance = Random::Range(spawnXForbiddenRange, spawnXOffsetRange);
  return isRight ? distance : -distance;
}

void CarHappeningController::Throw(Vec3 from, Vec3 to) {
  const float time = std::max(flightTime, kShortestFlight);
  const float drop = 0.5f * std::abs(Physics::Gravity().y) * time * time;
  body->SetKinematic(false);
  body->SetVelocity((to - from + kUp * drop) / time);
  body->SetAngularVelocity(
      Vec3{Random::Range(-launchTorque, launchTorque), 0, Random::Range(-launchTorque, launchTorque)});
}

void CarHappeningController::OnContact(const Contact& contact) { OnTriggerEnter(contact.other); }

void CarHappeningController::OnTriggerEnter(Collider& other) {
  // Until its launch it waits unseen, perhaps under the sea where its last flight ended.
  if (!IsCompleted() || _hasPlayedSplash || other.Object().tag != waterTag) return;
  if (const auto water = FindTagged<WaterSplash>(waterTag)) water->PlaySharkSplashAt(Object().Position());
  _hasPlayedSplash = true;
  StartRoutine(Sink());
}

Routine CarHappeningController::Sink() {
  co_await WaitSeconds(kSinkingTime);
  Stop();
}

void CarHappeningController::Cleanup() {
  PutAway();
  BaseHappeningController::Cleanup();
}

void CarHappeningController::ResetForRetry() {
  PutAway();
  BaseHappeningController::ResetForRetry();
}

void CarHappeningController::ResetState() {
  PutAway();
  BaseHappeningController::ResetState();
}

void CarHappeningController::Show(bool shown) {
  for (const Handle<Renderer> renderer : _renderers) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

void CarHappeningController::Stop() {
  Freeze(body);
  Show(false);
}

void CarHappeningController::PutAway() {
  StopAllRoutines();
  _hasPlayedSplash = false;
  _initialPlayerPosition = {};
  Stop();
  Object().SetActive(false);
}
