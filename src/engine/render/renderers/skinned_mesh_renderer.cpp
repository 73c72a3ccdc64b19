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

  pose.resize(std::max(boneReach.size(), shadow.bones));
  for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = MeshToWorld(bone);

  uint32_t firstVertex = list.NextVertex();
  list.AddTriangles(mesh->indices, firstVertex);
  AddPosed(list);
  DrawItem* item = list.FinishGenerated(ShownMaterial(), castsShadows);
  if (!item || !castsShadows) return;
  const Sorted& caster = shadow.mesh ? shadow : shown;
  const SolidsFirst* sorted = caster.Casters();
  if (!sorted || sorted->solidIndices == 0) return;  // Then the shown mesh casts the shadow, whole.
  if (&caster == &shadow) {
    firstVertex = list.NextVertex();
    AddPosedShape(list, *shadow.mesh);
  }
  list.AddCasters(*item, *sorted, firstVertex);
}

void SkinnedMeshRenderer::AddPosed(DrawList& list) const {
  for (size_t i = 0; i < modelled.size(); ++i) {
    const BoneWeights weights = WeightsOf(*mesh, i);
    Vertex posed = modelled[i].Transformed(pose[weights.bone]);
    if (weights.otherShare > 0) {
      const Vertex other = modelled[i].Transformed(pose[weights.otherBone]);
      posed.position = Lerp(posed.position, other.position, weights.otherShare);
      posed.normal = Lerp(posed.normal, other.normal, weights.otherShare);
    }
    list.AddVertex(posed);
  }
}

/// Only the positions: a model that casts a shadow needs no more.
void SkinnedMeshRenderer::AddPosedShape(DrawList& list, const Mesh& model) const {
  for (size_t i = 0; i < model.positions.size(); ++i) {
    const BoneWeights weights = WeightsOf(model, i);
    const Vec4 point(model.positions[i], 1);
    Vec3 posed = pose[weights.bone] * point;
    if (weights.otherShare > 0) posed = Lerp(posed, Vec3(pose[weights.otherBone] * point), weights.otherShare);
    list.AddVertex({.position = posed});
  }
}

Mat4 SkinnedMeshRenderer::MeshToWorld(size_t bone) const {
  const bool isBound = bone < bones.size() && bones[bone].object;
  return isBound ? bones[bone].object->WorldMatrix() * bones[bone].fromMesh : Object().WorldMatrix();
}

void SkinnedMeshRenderer::Sorted::Measure(const SharedMesh& measured) {
  if (std::exchange(mesh, measured) == measured) return;
  casters = std::make_shared<std::shared_ptr<const SolidsFirst>>();
  bones = 0;
  if (!mesh) return;
  for (const BoneWeights& weights : mesh->skin)
    bones = std::max<size_t>(bones, std::max(weights.bone, weights.otherBone) + 1);
  // Sorting out the faces of its solids takes a millisecond or more, too long for the frame that first shows a
  // figure. Until it is done the shown mesh's shadow is drawn whole, which looks the same.
  Background::Run([shape = mesh] { return std::make_shared<const SolidsFirst>(*shape); },
                  [slot = casters](std::shared_ptr<const SolidsFirst> sorted) { *slot = std::move(sorted); });
}

void SkinnedMeshRenderer::MeasureBones() const {
  shadow.Measure(shadowMesh);
  if (shown.mesh == mesh) return;
  shown.Measure(mesh);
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
