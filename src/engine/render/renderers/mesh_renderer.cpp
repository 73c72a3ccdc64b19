/*
 * Hands the draw list one item with the mesh, its object's matrix and its material, and takes its
 * bounds through the same matrix; without a mesh nothing is drawn.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/render/draw_list.h"

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->bounds : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  DrawItem& item = list.AddMesh(mesh, Object().WorldMatrix(), ShownMaterial(), castsShadows);
  item.isScenery = isScenery;
  // An item without a shadow keeps none; being scenery changes only the kind of shadow.
  if (isScenery && item.shadow != DrawItem::Shadow::None) item.shadow = DrawItem::Shadow::Scenery;
}

MeshRenderer& AddMesh(SceneObject& object, SharedMesh mesh, SharedMaterial material) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = material ? std::move(material) : Material::Lit();
  return renderer;
}
