/*
 * Passes a rock's contacts through three filters, for time, layer and speed, and reacts to those
 * that remain. OnCreate and OnContact share one timestamp, which makes the cooldown common to
 * whatever the rock strikes.
 */
#include "throwing/rock_impact_detector.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "flow/game_sound.h"
#include "presentation/effects/cliff_impact_effect.h"

void RockImpactDetector::OnCreate() {
  rockRigidbody = Object().Get<RigidBody>();
  Log::ErrorIf(!rockRigidbody, "[korvane] {}: RockImpactDetectorにはRigidbodyが必要です", Object().name);
  // Lets a contact at time 0 count: with a cooldown of 0.5, 0 - (-0.5) is not below 0.5.
  lastImpactTime = -impactCooldown;
}

void RockImpactDetector::OnStart() {
  Log::WarningIf(enableParticleEffects && !particleMaterial, "[korvane] {}: パーティクルマテリアルが設定されていません",
                 Object().name);
}

void RockImpactDetector::OnContact(const Contact& contact) {
  const SceneObject& struck = contact.other.Object();
  const float speed = Length(contact.relativeVelocity);
  if (Time::Since(lastImpactTime) < impactCooldown) return;
  if (!HasLayer(impactLayerMask, struck.layer) || speed < minimumVelocity) return;

  PlayEffect("rockCollision");
  VibrateWeak();
  if (const auto effect = struck.Get<CliffImpactEffect>()) {
    effect->TriggerManualImpact(contact.point, contact.normal, ImpactForce(speed));
  }
  // Rejected contacts return earlier, so a soft touch does not restart the cooldown.
  lastImpactTime = Time::Now();
}

float RockImpactDetector::ImpactForce(float speed) const {
  // At speed 10 and multiplier 1, a mass of 4 gives 10 * 2 = 20; a mass of 36 would give 60, which
  // the default cap cuts to 50.
  const float weight = useRigidbodyMass && rockRigidbody ? std::sqrt(rockRigidbody->mass) : 1;
  return std::min(speed * forceMultiplier * weight, maxEffectForce);
}
