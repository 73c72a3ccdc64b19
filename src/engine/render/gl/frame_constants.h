#pragma once

#include <array>

#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/shadow_maps.h"

class Light;

/// What every shader knows of the picture. The layout is that of the block `Frame` in common.glsl, which explains it.
struct FrameConstants {
  static constexpr size_t kMaxLamps = 4;

  Mat4 worldToClip;
  std::array<Mat4, 1 + ShadowMaps::kMaxCascades> worldToShadow;
  Vec4 shadowTexels;
  Vec4 camera;
  Vec4 toSun;
  Vec4 sunLight;
  Vec4 skyLight;
  Vec4 groundLight;
  Vec4 fogColor;
  Vec4 fogSlope;
  Vec4 fogCurve;
  Vec4 water;
  Vec4 waterTint;
  Vec4 shoreMapping;
  std::array<Vec4, kMaxLamps> lampPlaces;
  std::array<Vec4, kMaxLamps> lampLights;

  FrameConstants(const DrawList& list, const ShadowMaps& shadows, const BackBuffer& into);

  /// Each lamp's place, and in w one over its range squared.
  std::span<const Vec4> Lamps() const { return std::span(lampPlaces).first(static_cast<size_t>(toSun.w)); }

 private:
  void SetLights(Vec3 viewer);
  void SetWater(const DrawList::Water& sea, Vec3 viewer);
};

/// The first live one, or null.
const Light* FindSun();
