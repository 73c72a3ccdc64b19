#pragma once

#include "engine/scene/component.h"

class Image;
class ParticleSystem;

/// The white flash and the bubbles of the diver's entry into the water.
class WaterFlashEffect : public Component {
 public:
  static inline Handle<WaterFlashEffect> Instance;

  Handle<Image> flashPanel;
  Handle<ParticleSystem> bubbleParticle;
  float fadeOutDuration = 0.5f;  ///< Seconds.
  bool enableDebugLogs = false;

  /// Also clears the bubbles, so start those after the flash.
  void PlayFlash();
  void PlayBubbleEffect();

 private:
  void OnCreate() override;
  void Reset();
  void SetFlashAlpha(float alpha);

  RoutineHandle fadeCoroutine;
};
