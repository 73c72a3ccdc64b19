#pragma once

#include "engine/render/renderers/mesh_renderer.h"

/// Fills whatever nothing else covers. Its mesh surrounds the camera wherever that goes.
class SkyRenderer : public MeshRenderer {
 public:
  void Submit(DrawList& list) override;
};
