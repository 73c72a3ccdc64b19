#include "engine/render/draw_list.h"

#include <utility>

#include "engine/render/renderers/renderer.h"

void DrawList::Collect(const View& from) {
  view = from;
  water.reset();
  items.clear();
  vertices.clear();
  indices.clear();
  finishedVertices = finishedIndices = 0;
  for (Renderer* renderer : Renderer::AllLive()) renderer->Submit(*this);
}

DrawItem& DrawList::AddMesh(const SharedMesh& mesh, const Mat4& toWorld, const Material& material, bool castsShadows) {
  DrawItem& item = Add(material, mesh->bounds.Transformed(toWorld), castsShadows);
  item.mesh = &mesh;
  item.toWorld = toWorld;
  return item;
}

void DrawList::AddTriangles(std::span<const uint32_t> corners, uint32_t firstVertex) {
  for (const uint32_t corner : corners) indices.push_back(firstVertex + corner);
}

void DrawList::FinishGenerated(const Material& material, bool castsShadows) {
  const auto added = GeneratedVertices().subspan(std::exchange(finishedVertices, NextVertex()));
  const uint32_t firstIndex = std::exchange(finishedIndices, static_cast<uint32_t>(indices.size()));
  if (firstIndex == finishedIndices) return;

  Bounds bounds{added[0].position, added[0].position};
  for (const Vertex& vertex : added) bounds.Enclose(vertex.position);
  Add(material, bounds, castsShadows).generated = {firstIndex, finishedIndices - firstIndex};
}

DrawItem& DrawList::Add(const Material& material, const Bounds& bounds, bool castsShadows) {
  const bool isSolid = !material.IsBlended() && !material.isAlwaysOnTop;
  return items.emplace_back(DrawItem{
      .material = &material,
      .bounds = bounds,
      .stage = isSolid ? DrawItem::Stage::Opaque : DrawItem::Stage::Blended,
      .shadow = isSolid && castsShadows ? DrawItem::Shadow::Moving : DrawItem::Shadow::None,
  });
}
