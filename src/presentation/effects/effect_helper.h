/*
 * Declares static triggers that callers can use without holding a reference to anything. The
 * single triggers report a `bool`, while the combined ones return nothing and pick their effects
 * by force. Behind them stand instance methods on one shared helper, which holds the handles to
 * the real components.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class BloodSplashEffect;
class CliffImpactEffect;
class RagdollImpactEffects;

/// One door to the three impact effects, as they were in the scene when it was first used. A `bool` result tells
/// whether the effect exists.
class EffectHelper : public Component {
 public:
  // May search the scene and create the helper, so the first call costs more than later ones.
  static EffectHelper& Instance();

  static bool TriggerBloodSplash(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  static bool TriggerCriticalBloodSplash(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  static bool TriggerCliffImpact(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  static bool TriggerMajorCliffImpact(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  // `context` labels the log lines of the ragdoll effects; the blood and cliff triggers accept it
  // but do not read it.
  static bool TriggerRagdollImpact(Vec3 position, std::string_view context);
  static bool TriggerScreenEffects(std::string_view context);

  static void TriggerRockEnemyImpact(Vec3 impactPoint, Vec3 impactNormal, float impactForce);
  static void TriggerRockCliffImpact(Vec3 impactPoint, Vec3 impactNormal, float impactForce);
  static void TriggerFullRagdollEffect(Vec3 impactPoint, Vec3 impactNormal, float impactForce);
  static void CreateBloodSplash(Vec3 impactPoint, Vec3 impactNormal, float impactForce);
  static void TriggerManualImpact(Vec3 position, Vec3 normal, float force);
  static void TriggerImpactEffects(std::string_view effectType);
  static void EmergencyStopAllEffects();
  static void DebugEffectStatus() { Instance(); }

  // The same triggers for a caller that already has the helper, without the lookup in `Instance`.
  bool TriggerBloodSplashInstance(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  bool TriggerCriticalBloodSplashInstance(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  bool TriggerCliffImpactInstance(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  bool TriggerMajorCliffImpactInstance(Vec3 position, Vec3 normal, float intensity, std::string_view context);
  bool TriggerRagdollImpactInstance(Vec3 position, std::string_view context);
  bool TriggerScreenEffectsInstance(std::string_view context);

 private:
  static inline Handle<EffectHelper> instance;

  void OnCreate() override;

  // An empty handle is allowed: the triggers that need it then return false and do nothing.
  Handle<BloodSplashEffect> bloodEffect;
  Handle<CliffImpactEffect> cliffEffect;
  Handle<RagdollImpactEffects> ragdollEffect;
};
