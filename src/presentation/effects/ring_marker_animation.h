#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Material;

/// Lifts a ring off the water and fades it.
class RingMarkerAnimation : public Component {
 public:
  float animationDuration = 0.3f;  ///< Seconds.
  float moveDistance = 1;          ///< Metres risen.
  float minAlpha = 0;              ///< The share of its opacity that the ring ends with.

  void SetParameters(float duration, float distance, float minimumAlpha);
  void Replay();

 private:
  struct InitialColor {
    std::shared_ptr<Material> material;
    Color color;
  };

  void OnStart() override;
  void Animate();
  void ShowProgress(float progress);

  Vec3 initialPosition;
  std::vector<InitialColor> initialColors;
  bool isInitialized = false;
};
