/*
 * Gives the actors short calls to bodies, animators, effects, the aiming line and the level's
 * water. The helpers test a handle or name before using it, and the queries turn an absent
 * singleton into an empty optional or false.
 */
#include "presentation/stagecraft.h"

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "flow/game_sound.h"
#include "flow/levels/level_data.h"
#include "flow/levels/level_manager.h"

void Freeze(Handle<RigidBody> body) {
  if (body) body->SetKinematic(true);
}

void Fling(Handle<RigidBody> body, Vec3 velocityChange) {
  if (!body) return;
  // A kinematic body does not respond to forces, so this has to come before the push.
  body->SetKinematic(false);
  body->AddForce(velocityChange, ForceMode::VelocityChange);
}

void SetTrigger(Handle<Animator> animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void PlayEffectIf(bool enabled, std::string_view name) {
  if (enabled && !name.empty()) PlayEffect(name);
}

std::optional<float> LevelWaterHeight() {
  const auto level = LevelManager::Instance ? LevelManager::Instance->CurrentLevelData() : nullptr;
  return level ? std::optional(level->waterHeight) : std::nullopt;
}

std::optional<Vec3> PredictedLanding() {
  if (!ParabolicJumpTrajectory::Instance) return std::nullopt;
  return ParabolicJumpTrajectory::Instance->GetActualLandingPosition();
}

bool IsAimingLineVisible() {
  return ParabolicJumpTrajectory::Instance && ParabolicJumpTrajectory::Instance->IsTrajectoryVisible();
}

Vec3 RandomInDisc(float radius) {
  // The second axis of the disc becomes z and the height stays 0: (0.5, -0.25) at radius 2 gives
  // (1, 0, -0.5).
  const Vec2 offset = Random::InsideUnitDisc() * radius;
  return {offset.x, 0, offset.y};
}
