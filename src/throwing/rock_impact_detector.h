#pragma once

#include <memory>

#include "engine/scene/component.h"

class Material;
class RigidBody;

/// Answers a flying rock's hard hits with a sound, a weak vibration and the struck cliff's impact effect.
class RockImpactDetector : public Component {
 public:
  LayerMask impactLayerMask = kAllLayers;
  float minimumVelocity = 3;    ///< Metres a second.
  float impactCooldown = 0.5f;  ///< Seconds between two counted impacts.
  float forceMultiplier = 1;
  bool useRigidbodyMass = true;  ///< The force grows with the square root of the rock's mass.
  float maxEffectForce = 50;
  bool enableParticleEffects = false;
  std::shared_ptr<Material> particleMaterial;
  bool enableDebugLogs = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnContact(const Contact& contact) override;
  float ImpactForce(float speed) const;

  Handle<RigidBody> rockRigidbody;
  double lastImpactTime = 0;
};
