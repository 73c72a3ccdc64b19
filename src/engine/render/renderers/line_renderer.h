#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"

/// A ribbon through points that always faces the camera. Width and colour blend from its start to its end; a texture's
/// u runs along it.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool isInWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  /// Far parts are widened to this many screen pixels, so that a long line does not thin out to nothing.
  float minScreenWidth = 0;
  Color startColor = kWhite;
  Color endColor = kWhite;
  int capVertices = 0;     ///< Rounds the two ends.
  int cornerVertices = 0;  ///< Rounds sharp bends.

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  const Material& DefaultMaterial() const override;
  Vec3 WorldPoint(size_t index) const;
};
