#include "engine/render/renderers/skinned_mesh_renderer.h"

#include <utility>

#include "engine/core/background.h"
#include "engine/render/draw_list.h"

namespace {

/// A figure this far outside the view may still throw its shadow into it.
constexpr float kShadowReach = 4;

BoneWeights WeightsOf(const Mesh& mesh, size_t vertex) { return mesh.skin.empty() ? BoneWeights{} : mesh.skin[vertex]; }

}  // namespace

void SkinnedMeshRenderer::Bind(const std::vector<Handle<SceneObject>>& skeleton) {
  bones.clear();
  for (const Handle<SceneObject> bone : skeleton) {
    bones.push_back({bone, bone ? glm::inverse(bone->WorldMatrix()) * Object().WorldMatrix() : Mat4()});
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  MeasureBones();
  std::optional<Bounds> bounds;
  for (size_t bone = 0; bone < boneReach.size(); ++bone) {
    if (!boneReach[bone]) continue;
    const Bounds part = boneReach[bone]->Transformed(MeshToWorld(bone));
    if (!bounds) bounds = part;
    bounds->Enclose(part);
  }
  return bounds.value_or(Bounds{Object().Position(), Object().Position()});
}

// Vertices are skinned here, once for the picture and its shadows, so that every shader works on skinned meshes.
void SkinnedMeshRenderer::Submit(DrawList& list) {
  const Bounds bounds = WorldBounds();
  if (!mesh || !list.view.Sees({bounds.min - kShadowReach, bounds.max + kShadowReach})) return;

  pose.resize(boneReach.size());
  for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = MeshToWorld(bone);

  const uint32_t firstVertex = list.NextVertex();
  list.AddTriangles(mesh->indices, firstVertex);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const BoneWeights weights = WeightsOf(*mesh, i);
    Vertex posed = modelled[i].Transformed(pose[weights.bone]);
    if (weights.otherShare > 0) {
      const Vertex other = modelled[i].Transformed(pose[weights.otherBone]);
      posed.position = Lerp(posed.position, other.position, weights.otherShare);
      posed.normal = Lerp(posed.normal, other.normal, weights.otherShare);
    }
    list.AddVertex(posed);
  }
  DrawItem* item = list.FinishGenerated(ShownMaterial(), castsShadows);
  const SolidsFirst* sorted = casters ? casters->get() : nullptr;
  if (item && castsShadows && sorted && sorted->solidIndices > 0) list.AddCasters(*item, *sorted, firstVertex);
}

Mat4 SkinnedMeshRenderer::MeshToWorld(size_t bone) const {
  const bool isBound = bone < bones.size() && bones[bone].object;
  return isBound ? bones[bone].object->WorldMatrix() * bones[bone].fromMesh : Object().WorldMatrix();
}

void SkinnedMeshRenderer::MeasureBones() const {
  if (std::exchange(measuredMesh, mesh) == mesh) return;
  casters = std::make_shared<std::shared_ptr<const SolidsFirst>>();
  if (mesh) {
    // Sorting out the faces of its solids takes a millisecond or more, too long for the frame that first shows a
    // figure. Until it is done the shadow is drawn whole, which looks the same.
    Background::Run([shape = mesh] { return std::make_shared<const SolidsFirst>(*shape); },
                    [slot = casters](std::shared_ptr<const SolidsFirst> sorted) { *slot = std::move(sorted); });
  }
  boneReach.clear();
  modelled.clear();
  for (size_t i = 0; mesh && i < mesh->positions.size(); ++i) {
    modelled.push_back(Vertex::Of(*mesh, i));
    const Vec3 position = mesh->positions[i];
    const BoneWeights weights = WeightsOf(*mesh, i);
    boneReach.resize(std::max<size_t>(boneReach.size(), std::max(weights.bone, weights.otherBone) + 1));
    for (const auto& [bone, share] :
         {std::pair{weights.bone, 1 - weights.otherShare}, {weights.otherBone, weights.otherShare}}) {
      if (share <= 0) continue;
      if (!boneReach[bone]) boneReach[bone] = Bounds{position, position};
      boneReach[bone]->Enclose(position);
    }
  }
}
