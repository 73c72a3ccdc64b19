#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Material;

/// Throws up dust and debris where something strikes this piece of cliff.
class CliffImpactEffect : public Component {
 public:
  LayerMask rockLayerMask = kAllLayers;
  float minimumImpactForce = 5;  ///< Speed times the square root of the mass.
  bool enableDebugLogs = false;
  Template impactEffectPrefab;
  bool createEffectAutomatically = true;  ///< Whether missing materials are warned about.
  float effectDuration = 3;               ///< Seconds.
  float shakeIntensity = 0.3f;            ///< Metres.
  float shakeDuration = 0.2f;             ///< Seconds.
  bool preventShakeOverlap = true;
  bool showShakeDebugInfo = false;
  std::shared_ptr<const Material> debrisMaterial;
  std::shared_ptr<const Material> dustMaterial;

  void TriggerManualImpact(Vec3 position, Vec3 normal, float force) { CreateImpactEffect(position, normal, force); }
  void CreateImpactEffect(Vec3 position, Vec3 normal, float impactForce);
  void TriggerScreenShake(float impactForce);
  void TestImpactEffect();

 private:
  void OnStart() override;
  void OnContact(const Contact& contact) override;
  void CheckColliders() const;
  void CheckMaterials() const;
  Routine ShakeScreen(Handle<SceneObject> camera, float intensity);

  bool isShaking = false;
};
