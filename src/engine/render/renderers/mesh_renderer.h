#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {
 public:
  SharedMesh mesh;
  /// For cliffs and whatever else stands still: its shadow is drawn once and reaches any distance, and the sea foams
  /// around it. Moving it is correct but slow. Other things cast finer shadows, near the camera only.
  bool isScenery = false;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
};

/// Gives `object` a renderer. Without a material the mesh is lit, in its vertex colours.
MeshRenderer& AddMesh(SceneObject& object, SharedMesh mesh, SharedMaterial material = nullptr);
