/*
 * Offers a component that other code calls to show a timed splash where something was struck.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Material;

/// Spawns a blood splash on request.
class BloodSplashEffect : public Component {
 public:
  bool enableBloodSplash = true;
  float effectDuration = 1.5f;  ///< Seconds.
  bool enableDebugLogs = false;
  bool useCustomPrefab = false;  ///< Nothing is spawned without it.
  Template bloodEffectPrefab;
  std::shared_ptr<const Material> bloodMaterial;

  // Does nothing unless both `enableBloodSplash` and `useCustomPrefab` are set and a template is
  // assigned. The splash faces along `impactNormal`.
  void CreateBloodSplash(Vec3 impactPoint, Vec3 impactNormal, float impactForce);
  void TestBloodSplash();

 private:
  void OnStart() override;
  void CheckMaterial() const;
  void CheckTemplate() const;
};
