#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/vertex.h"

/// Shows a mesh that bends with a skeleton of scene objects, whether an animator or physics moves them.
class SkinnedMeshRenderer : public Renderer {
 public:
  SharedMesh mesh;

  /// Ties the mesh's bone numbers to objects. Call it while they stand in the pose in which the mesh was modelled,
  /// relative to this renderer's object.
  void Bind(const std::vector<Handle<SceneObject>>& skeleton);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  struct Bone {
    Handle<SceneObject> object;
    Mat4 fromMesh;
  };

  Mat4 MeshToWorld(size_t bone) const;
  void MeasureBones() const;

  std::vector<Bone> bones;
  std::vector<Mat4> pose;
  mutable SharedMesh measuredMesh;
  /// The measured mesh's triangles for its shadow, once they have been sorted beside the frames.
  mutable std::shared_ptr<std::shared_ptr<const SolidsFirst>> casters;
  mutable std::vector<std::optional<Bounds>> boneReach;  ///< Around the vertices that each bone moves, in the mesh.
  mutable std::vector<Vertex> modelled;                  ///< The measured mesh's vertices, before they are posed.
};
