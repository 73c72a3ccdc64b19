/*
 * Routes calls from anywhere in the game to the blood, cliff and ragdoll components. A static call
 * fetches the one helper through `Instance` and forwards to the matching instance method, which
 * checks its handle and passes the call on. The handles are looked up in `OnCreate` and not again,
 * so a component that appears later is not picked up by the same helper. The combined impacts are
 * built from these single triggers and let the force decide how much happens.
 */
#include "presentation/effects/effect_helper.h"

#include "engine/scene/scene.h"
#include "presentation/effects/blood_splash_effect.h"
#include "presentation/effects/cliff_impact_effect.h"
#include "presentation/effects/ragdoll_impact_effects.h"

namespace {

// Forces above which an impact does more.
constexpr float kEnemyScreenEffectForce = 15;
constexpr float kMajorCliffImpactForce = 20;
constexpr float kCliffScreenEffectForce = 30;

}  // namespace

EffectHelper& EffectHelper::Instance() {
  // A helper already in the scene is preferred; one is created only when the search finds none.
  // The handle is tested on each call, so an empty one is filled again.
  if (!instance) instance = Scene::Find<EffectHelper>();
  if (!instance) instance = Scene::Create("EffectHelper").Add<EffectHelper>();
  return *instance;
}

void EffectHelper::OnCreate() {
  bloodEffect = Scene::Find<BloodSplashEffect>();
  cliffEffect = Scene::Find<CliffImpactEffect>();
  ragdollEffect = Scene::Find<RagdollImpactEffects>();
}

bool EffectHelper::TriggerBloodSplash(Vec3 position, Vec3 normal, float intensity, std::string_view context) {
  return Instance().TriggerBloodSplashInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerCriticalBloodSplash(Vec3 position, Vec3 normal, float intensity, std::string_view context) {
  return Instance().TriggerCriticalBloodSplashInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerCliffImpact(Vec3 position, Vec3 normal, float intensity, std::string_view context) {
  return Instance().TriggerCliffImpactInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerMajorCliffImpact(Vec3 position, Vec3 normal, float intensity, std::string_view context) {
  return Instance().TriggerMajorCliffImpactInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerRagdollImpact(Vec3 position, std::string_view context) {
  return Instance().TriggerRagdollImpactInstance(position, context);
}

bool EffectHelper::TriggerScreenEffects(std::string_view context) {
  return Instance().TriggerScreenEffectsInstance(context);
}

void EffectHelper::TriggerRockEnemyImpact(Vec3 impactPoint, Vec3 impactNormal, float impactForce) {
  constexpr std::string_view kContext = "RockEnemyImpact";
  TriggerBloodSplash(impactPoint, impactNormal, impactForce, kContext);
  // The comparison is strict: a force of exactly 15 gives blood alone.
  if (impactForce > kEnemyScreenEffectForce) TriggerScreenEffects(kContext);
}

void EffectHelper::TriggerRockCliffImpact(Vec3 impactPoint, Vec3 impactNormal, float impactForce) {
  constexpr std::string_view kContext = "RockCliffImpact";
  // The two functions share a signature, so the choice yields a plain function pointer. A force of
  // 20 takes the ordinary path, 25 the major one, and 35 the major one with screen effects as
  // well.
  const auto impact = impactForce > kMajorCliffImpactForce ? TriggerMajorCliffImpact : TriggerCliffImpact;
  impact(impactPoint, impactNormal, impactForce, kContext);
  if (impactForce > kCliffScreenEffectForce) TriggerScreenEffects(kContext);
}

void EffectHelper::TriggerFullRagdollEffect(Vec3 impactPoint, Vec3 impactNormal, float impactForce) {
  constexpr std::string_view kContext = "FullRagdoll";
  TriggerCriticalBloodSplash(impactPoint, impactNormal, impactForce, kContext);
  // Unlike the rock impacts, this sets no minimum force for the screen effects.
  TriggerRagdollImpact(impactPoint, kContext);
}

void EffectHelper::CreateBloodSplash(Vec3 impactPoint, Vec3 impactNormal, float impactForce) {
  TriggerBloodSplash(impactPoint, impactNormal, impactForce, {});
}

void EffectHelper::TriggerManualImpact(Vec3 position, Vec3 normal, float force) {
  TriggerCliffImpact(position, normal, force, {});
}

// The ragdoll path does not read the position, so a default one will do. The effect type travels
// on as the context and ends up in the log lines.
void EffectHelper::TriggerImpactEffects(std::string_view effectType) { TriggerRagdollImpact({}, effectType); }

void EffectHelper::EmergencyStopAllEffects() {
  // Only the ragdoll component is stopped. Blood and cliff copies that were already spawned stay
  // until their lifetime ends or the stage is cleaned up.
  if (const Handle<RagdollImpactEffects> effects = Instance().ragdollEffect) effects->ForceStopAllEffects();
}

bool EffectHelper::TriggerBloodSplashInstance(Vec3 position, Vec3 normal, float intensity, std::string_view) {
  if (!bloodEffect) return false;
  bloodEffect->CreateBloodSplash(position, normal, intensity);
  // True means that the component was there to take the call, not that a splash appeared:
  // `CreateBloodSplash` returns quietly when it is switched off or has no template.
  return true;
}

bool EffectHelper::TriggerCriticalBloodSplashInstance(Vec3 position, Vec3 normal, float intensity,
                                                      std::string_view context) {
  return TriggerBloodSplashInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerCliffImpactInstance(Vec3 position, Vec3 normal, float intensity, std::string_view) {
  if (!cliffEffect) return false;
  cliffEffect->CreateImpactEffect(position, normal, intensity);
  return true;
}

bool EffectHelper::TriggerMajorCliffImpactInstance(Vec3 position, Vec3 normal, float intensity,
                                                   std::string_view context) {
  return TriggerCliffImpactInstance(position, normal, intensity, context);
}

bool EffectHelper::TriggerRagdollImpactInstance(Vec3 /*position*/, std::string_view context) {
  return TriggerScreenEffectsInstance(context);
}

bool EffectHelper::TriggerScreenEffectsInstance(std::string_view context) {
  if (!ragdollEffect) return false;
  // The component may still skip this, for instance while an earlier strike plays, and the result
  // is true all the same.
  ragdollEffect->TriggerImpactEffects(context);
  return true;
}
