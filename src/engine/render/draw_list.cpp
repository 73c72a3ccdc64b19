/*
 * Gathers what the live renderers submit into items, and sorts a mesh's triangles for its shadow.
 * Generated triangles of all items share one vertex and one index buffer, and two marks remember
 * how much of each already belongs to an item. So a renderer adds vertices and triangles, then
 * calls `FinishGenerated`, then perhaps `AddCasters`, before it starts the next item.
 * `SolidsFirst` works on a mesh alone, and `AddCasters` takes its result.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>
#include <tuple>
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
  // `corners` must not point into `indices`, since the resize may move that memory.
  const size_t first = indices.size();
  indices.resize(first + corners.size());
  std::ranges::transform(corners, indices.begin() + static_cast<ptrdiff_t>(first),
                         [firstVertex](uint32_t corner) { return firstVertex + corner; });
}

DrawItem* DrawList::FinishGenerated(const Material& material, bool castsShadows) {
  // Both marks move even when null is returned, so vertices without triangles stay in the buffer
  // but never widen the next item's bounds. With the mark at 100 and 104 vertices now, `added` is
  // vertices 100 to 103.
  const auto added = GeneratedVertices().subspan(std::exchange(finishedVertices, NextVertex()));
  const uint32_t firstIndex = std::exchange(finishedIndices, static_cast<uint32_t>(indices.size()));
  if (firstIndex == finishedIndices) return nullptr;

  // The bounds grow from the first new vertex, so triangles need at least one vertex added since
  // the last item.
  Bounds bounds{added[0].position, added[0].position};
  for (const Vertex& vertex : added) bounds.Enclose(vertex.position);
  DrawItem& item = Add(material, bounds, castsShadows);
  item.generated = {firstIndex, finishedIndices - firstIndex};
  return &item;
}

void DrawList::AddCasters(DrawItem& item, const SolidsFirst& triangles, uint32_t firstVertex) {
  // Vertices added for the shadow alone are passed over here, or they would count toward the next
  // item's bounds.
  finishedVertices = NextVertex();
  AddTriangles(triangles.indices, firstVertex);
  const uint32_t firstIndex = std::exchange(finishedIndices, static_cast<uint32_t>(indices.size()));
  item.casters = {firstIndex, finishedIndices - firstIndex};
  item.solidCasters = triangles.solidIndices;
}

// The reference lasts only until the next item is added, which may move them all. A blended or
// always-on-top material gets no shadow, whatever `castsShadows` says.
DrawItem& DrawList::Add(const Material& material, const Bounds& bounds, bool castsShadows) {
  const bool isSolid = !material.IsBlended() && !material.isAlwaysOnTop;
  return items.emplace_back(DrawItem{
      .material = &material,
      .bounds = bounds,
      .stage = isSolid ? DrawItem::Stage::Opaque : DrawItem::Stage::Blended,
      .shadow = isSolid && castsShadows ? DrawItem::Shadow::Moving : DrawItem::Shadow::None,
  });
}

// Merges vertices by place, joins triangles into surfaces along shared edges, tests each surface
// for being closed and facing outward, and then lists the triangles in two passes.
SolidsFirst::SolidsFirst(const Mesh& mesh) {
  const size_t triangles = mesh.TriangleCount();
  // Corners that stay together however the mesh is posed are one.
  const auto placeOf = [&mesh](uint32_t vertex) {
    const Vec3 p = mesh.positions[vertex];
    const BoneWeights w = mesh.skin.empty() ? BoneWeights{} : mesh.skin[vertex];
    return std::tuple(p.x, p.y, p.z, w.bone, w.otherBone, w.otherShare);
  };
  std::vector<uint32_t> byPlace(mesh.positions.size());
  std::iota(byPlace.begin(), byPlace.end(), 0);
  std::ranges::sort(byPlace, {}, placeOf);
  std::vector<uint32_t> place(mesh.positions.size());
  // Equal places are neighbours after the sort, so the number rises only where the place changes:
  // A, A, B get 0, 0, 1. The first keeps the 0 it was created with.
  for (size_t i = 1; i < byPlace.size(); ++i) {
    place[byPlace[i]] = place[byPlace[i - 1]] + (placeOf(byPlace[i]) != placeOf(byPlace[i - 1]) ? 1 : 0);
  }

  // Triangles that share an edge belong to one surface, which is closed if each of its edges is met once each way.
  std::vector<uint32_t> surface(triangles);
  std::iota(surface.begin(), surface.end(), 0);
  // Follows the links to the triangle that stands for the whole surface, shortening the path on
  // the way so that later searches are quick.
  const auto find = [&surface](uint32_t triangle) {
    while (surface[triangle] != triangle) triangle = surface[triangle] = surface[surface[triangle]];
    return triangle;
  };
  struct Edge {
    uint32_t low, high;
    int way;  ///< 1 from low to high, -1 back.
    uint32_t triangle;
  };
  std::vector<Edge> edges;
  edges.reserve(3 * triangles);
  for (uint32_t triangle = 0; triangle < triangles; ++triangle) {
    for (uint32_t side = 0; side < 3; ++side) {
      const uint32_t from = place[mesh.indices[3 * triangle + side]];
      const uint32_t to = place[mesh.indices[3 * triangle + (side + 1) % 3]];
      // A side whose ends share a place has no direction. A sliver A, A, B still balances, as its
      // other two sides run A to B and back.
      if (from != to) edges.push_back({std::min(from, to), std::max(from, to), from < to ? 1 : -1, triangle});
    }
  }
  std::ranges::sort(edges, {}, [](const Edge& edge) { return std::pair(edge.low, edge.high); });
  std::vector<bool> isOpen(triangles, false);
  for (size_t first = 0, end = 0; first < edges.size(); first = end) {
    int balance = 0;
    // Two neighbours wound alike pass their edge in opposite ways, 1 - 1 = 0. A border edge leaves
    // 1 or -1, and two triangles with clashing winding leave 2 or -2.
    for (end = first; end < edges.size() && edges[end].low == edges[first].low && edges[end].high == edges[first].high;
         ++end) {
      balance += edges[end].way;
      surface[find(edges[end].triangle)] = find(edges[first].triangle);
    }
    // Only one triangle is marked, because later edges may still join its surface to another. The
    // next loop carries the mark to the final representative.
    if (balance != 0) isOpen[edges[first].triangle] = true;
  }

  // A closed surface faces out of what it encloses if that has a positive volume.
  std::vector<float> volume(triangles, 0);
  for (uint32_t triangle = 0; triangle < triangles; ++triangle) {
    const auto at = [&](uint32_t corner) { return mesh.positions[mesh.indices[3 * triangle + corner]]; };
    // Each term is six times the signed volume between the triangle and the origin. On a closed
    // surface the choice of origin cancels out, and only the sign of the sum is used.
    volume[find(triangle)] += Dot(at(0), Cross(at(1), at(2)));
    if (isOpen[triangle]) isOpen[find(triangle)] = true;
  }
  // Two triangles back to back are closed but enclose 0, so they do not count as solid.
  const auto isSolid = [&](uint32_t triangle) { return !isOpen[find(triangle)] && volume[find(triangle)] > 0; };

  indices.reserve(mesh.indices.size());
  // Solids go first, and each pass keeps the mesh's order. A closed cube of 12 triangles with an
  // open quad gives `solidIndices` 36 out of 42.
  for (const bool solid : {true, false}) {
    for (uint32_t triangle = 0; triangle < triangles; ++triangle) {
      if (isSolid(triangle) != solid) continue;
      indices.insert(indices.end(), &mesh.indices[3 * triangle], &mesh.indices[3 * triangle] + 3);
    }
    if (solid) solidIndices = static_cast<uint32_t>(indices.size());
  }
}
