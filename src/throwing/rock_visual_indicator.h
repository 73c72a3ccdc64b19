#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Renderer;

/// A rock's look by its state: the current one pulses, an old one greys and fades, any other shows its own materials.
class RockVisualIndicator : public Component {
 public:
  enum class RockVisualState { Current, Old, Inactive };

  bool enableVisualEffects = false;  ///< While off, every state shows the rock's own materials.
  Color currentRockHighlightColor{0, 1, 1, 1};
  float currentRockGlowIntensity = 2;
  float currentRockPulseSpeed = 1;  ///< Radians a second.
  Color oldRockTintColor{0.7f, 0.7f, 0.7f, 0.8f};
  float oldRockTransparency = 0.7f;  ///< The alpha at which the fade begins.
  float fadeOutDuration = 5;         ///< Seconds.

  void SetVisualState(RockVisualState newState);
  RockVisualState GetVisualState() const { return currentState; }
  void ForceStopAllEffects() { currentEffectCoroutine.Stop(); }
  void ShowTransitionEffect() const;

  // For debugging
  void TestCurrentState() { SetVisualState(RockVisualState::Current); }
  void TestOldState() { SetVisualState(RockVisualState::Old); }
  void TestInactiveState() { SetVisualState(RockVisualState::Inactive); }
  void TestTransitionEffect() const { ShowTransitionEffect(); }

 private:
  /// A renderer of the rock, with the materials that it switches between.
  struct Surface {
    Handle<Renderer> renderer;
    SharedMaterial original;
    SharedMaterial highlight;
    Color originalColor;
    SharedMaterial faded;
  };

  void OnCreate() override { InitializeVisualIndicator(); }
  void OnStart() override;

  void InitializeVisualIndicator();
  SharedMaterial MakeHighlight(const Material& original) const;
  void Show(SharedMaterial Surface::*look);
  Routine Pulse();
  Routine FadeOut();
  void SetFadedAlpha(float alpha);

  std::vector<Surface> surfaces;
  RockVisualState currentState = RockVisualState::Current;
  RoutineHandle currentEffectCoroutine;
  bool isInitialized = false;
};
