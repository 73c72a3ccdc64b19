#pragma once

#include <optional>

#include "engine/render/listed.h"

struct LensDistortion {
  bool isActive = true;
  float intensity = 0;  ///< -1..1. Above zero the middle of the picture bulges; below, the edges stretch outward.
};

/// Streaks the picture along the camera's motion.
struct MotionBlur {
  bool isActive = true;
  float intensity = 0;                ///< 0..1.
  bool isIntensityOverridden = true;  ///< While false, the intensity counts as zero.
};

/// Lens effects over the whole 3D picture. The first live one holds.
class PostProcessing : public Listed<PostProcessing> {
 public:
  std::optional<LensDistortion> lensDistortion;
  std::optional<MotionBlur> motionBlur;
};
