#pragma once

#include <memory>
#include <vector>

struct QualityPreset;

namespace Tavix::HyperCasual {

/// The tuning of the adaptive resolution.
struct ResolutionSettings {
  std::vector<std::shared_ptr<QualityPreset>> urpAssets;  ///< They differ in shadow-map size. Never empty.
  float defaultUrpDpi = 250;
  float defaultUrpDpiForIos = 300;
  float resolutionPremium = 0.25f;          ///< How much quality counts against frame rate, as an exponent.
  float shadowDistanceCasceded = 256;       ///< Metres.
  float shadowDistanceNonCasceded = 64;     ///< Metres.
  int minVmin = 480;                        ///< The fewest pixels on the shorter rendered side.
  bool shadowCascadeEnabled = false;        ///< Whether a step up may switch cascades on.
  float resolutionUpdateTimeThreshold = 8;  ///< Seconds of a level that make a measurement.
  float fpsResoRatioUpdate = 0.5f;          ///< The weight of a new measurement in the learned slope.
  float resoScorePower = 64;                ///< Turns scores into the weights of the draw.
  float resoScoreMsaaPower = 0.125f;
  float resoScoreCascadeFactor = 1.05f;

  float GetShadowDistance(bool cascaded) const { return cascaded ? shadowDistanceCasceded : shadowDistanceNonCasceded; }
};

/// One step on the ladder of rendering quality.
struct RenderQuality {
  float dpi = 0;
  int msaa = 1;
  bool shadowCascadeEnabled = false;

  friend bool operator==(RenderQuality, RenderQuality) = default;
};

}  // namespace Tavix::HyperCasual
