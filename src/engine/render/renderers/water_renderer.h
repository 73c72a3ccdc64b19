#pragma once

#include <string_view>

#include "engine/render/renderers/mesh_renderer.h"

/// A level sea without end at its object's height; its mesh stays centred below the camera. Lit surfaces show through
/// it for a few metres, its shader is told the distance to the scenery's waterline, and a camera below it sees murk.
class WaterRenderer : public MeshRenderer {
 public:
  /// Colours of its material that also tint whatever is under water.
  static constexpr std::string_view kShallowColor = "_ShallowColor";
  static constexpr std::string_view kDeepColor = "_DeepColor";

  Rect shoreArea{{-96, -56}, {96, 136}};  ///< The part of the world, in x and z, in which waterlines are found.
  float murkiness = 0.055f;               ///< The density of the fog under water.

  void Submit(DrawList& list) override;
};
