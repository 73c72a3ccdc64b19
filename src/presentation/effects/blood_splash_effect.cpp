/*
 * Spawns a short-lived copy of the assigned effect template at an impact point. The checks at
 * start only log warnings about the setup and disable nothing, so `CreateBloodSplash` tests its
 * own preconditions on each request. Placing the copy, registering it for cleanup and timing its
 * end are left to `SpawnImpact`.
 */
#include "presentation/effects/blood_splash_effect.h"

#include "engine/render/renderers/particle_system.h"
#include "presentation/effects/impact_spawn.h"

namespace {

/// A template is a recipe, so this has to look into a copy, which never comes to life.
bool HasParticles(const Template& effect) {
  SceneObject& sample = Scene::Instantiate(effect, {.active = false});
  // The sample was made inactive, so the search has to include inactive objects to find its
  // particle system.
  const bool hasParticles = static_cast<bool>(sample.GetInChildren<ParticleSystem>(Inactive::Include));
  sample.DestroyNow();
  return hasParticles;
}

}  // namespace

void BloodSplashEffect::OnStart() {
  CheckMaterial();
  if (useCustomPrefab) CheckTemplate();
}

void BloodSplashEffect::CheckMaterial() const {
  if (!bloodMaterial) {
    Log::Warning("⚠️ {}: bloodMaterial is missing. Make a red one with Material::Sprite and assign it.",
                 Object().name);
  } else if (bloodMaterial->shader != Material::kUnlitShader) {
    Log::Warning("⚠️ {}: bloodMaterial uses the shader \"{}\"; \"{}\" is recommended.", Object().name,
                 bloodMaterial->shader, Material::kUnlitShader);
  }
}

void BloodSplashEffect::CheckTemplate() const {
  if (!bloodEffectPrefab) {
    Log::Warning("⚠️ {}: useCustomPrefab is set, but bloodEffectPrefab is missing.", Object().name);
  } else if (!HasParticles(bloodEffectPrefab)) {
    Log::Warning("⚠️ {}: bloodEffectPrefab has no particle system.", Object().name);
  }
}

void BloodSplashEffect::CreateBloodSplash(Vec3 impactPoint, Vec3 impactNormal, float impactForce) {
  if (!enableBloodSplash || !useCustomPrefab || !bloodEffectPrefab) return;
  // The force only appears in this log line; it does not change the size or length of the splash.
  Log::InfoIf(enableDebugLogs, "Blood splash at {} (force {:.1f})", impactPoint, impactForce);
  SpawnImpact(bloodEffectPrefab, impactPoint, impactNormal, "BloodSplash", effectDuration);
}

void BloodSplashEffect::TestBloodSplash() { CreateBloodSplash(Object().Position() + kUp, kUp, 0); }
