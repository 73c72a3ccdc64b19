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
  /// Casts the moving shadow in the mesh's place, if set: a plainer one on the same bones, which the sun, seeing a few
  /// centimetres to a texel, cannot tell from it.
  SharedMesh shadowMesh;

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

  /// A mesh, with its triangles for shadows once they are sorted beside the frames.
  struct Sorted {
    SharedMesh mesh;
    std::shared_ptr<std::shared_ptr<const SolidsFirst>> casters;
    size_t bones = 0;  ///< One more than the highest that moves a vertex.

    void Measure(const SharedMesh& measured);
    const SolidsFirst* Casters() const { return casters ? casters->get() : nullptr; }
  };

  Mat4 MeshToWorld(size_t bone) const;
  void MeasureBones() const;
  void AddPosed(DrawList& list) const;
  void AddPosedShape(DrawList& list, const Mesh& model) const;

  std::vector<Bone> bones;
  std::vector<Mat4> pose;
  mutable Sorted shown;
  mutable Sorted shadow;
  mutable std::vector<std::optional<Bounds>> boneReach;  ///< Around the vertices that each bone moves, in the mesh.
  mutable std::vector<Vertex> modelled;                  ///< The mesh's vertices, before they are posed.
};
