#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Image;

/// Gives weight to a strike on the cliff: a thud, and a camera shake that slow motion does not stretch.
class RagdollImpactEffects : public Component {
 public:
  static inline Handle<RagdollImpactEffects> Instance;

  bool enableOverTheTopEffects = true;
  float impactForceMultiplier = 2.5f;
  float cameraShakeIntensity = 0.3f;  ///< Metres, at the start of the shake.
  float timeSlowEffect = 0.5f;        ///< Time scale.
  float timeSlowDuration = 0.8f;      ///< Real seconds.
  Color impactFlashColor{1, 0, 0, 1};

  /// Ignored while an earlier strike still plays. `effectType` only labels the log lines.
  void TriggerImpactEffects(std::string_view effectType);
  /// Leaves the camera's shake offset as it is.
  void ForceStopAllEffects();

  float GetImpactForceMultiplier() const { return enableOverTheTopEffects ? impactForceMultiplier : 1; }
  bool AreEffectsEnabled() const { return enableOverTheTopEffects; }

  // Further effects, which a strike does not use.
  void StartFlash();
  void StartTimeSlow();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void BuildOverlay();
  std::string_view ReasonToSkip() const;
  void ForceCleanupEffects();
  void SetFlashAlpha(float alpha);
  void HideOverlay();

  Routine PlaySequence(std::string effectType);
  Routine Shake();
  Routine Flash();
  Routine SlowTime();

  Handle<SceneObject> flashCanvas;
  Handle<SceneObject> flashOverlay;
  Handle<Image> flashImage;
  RoutineHandle flash, shake, timeSlow;
  bool isEffectPlaying = false;
};
