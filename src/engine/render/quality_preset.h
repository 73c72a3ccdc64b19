#pragma once

#include <memory>

#include "engine/core/per_launch.h"

/// What the 3D picture may cost. Changes to the active preset hold from the next picture on.
struct QualityPreset {
  int shadowMapResolution = 2048;
  int msaaSamples = 1;        ///< 1, 2 or 4.
  int shadowCascades = 1;     ///< 1 or 2: a second one shadows the moving things that lie far from the nearest.
  float shadowDistance = 64;  ///< Moving things further from the camera cast no shadow.
  float renderScale = 1;      ///< Of the back buffer, on top of `Screen::Resolution`.
  /// Whether shaders may read the opaque picture and its depth. None does, so neither is ever copied.
  bool hasOpaqueTexture = false;
  bool hasDepthTexture = false;

  /// Null until one is activated; the defaults above hold meanwhile.
  static const std::shared_ptr<QualityPreset>& Active() { return *active; }
  static void Activate(std::shared_ptr<QualityPreset> preset) { *active = std::move(preset); }

 private:
  static inline PerLaunch<std::shared_ptr<QualityPreset>> active;
};
