/*
 * Cuts a mesh into chunks of neighbouring triangles by halving the list of their centres again and
 * again. Each finished part appends its indices, planes and bounds to the result. Renumbering then
 * follows the new index order and moves the vertices to match, so it has to run after the cut.
 */
#include "engine/render/mesh_chunks.h"

#include <algorithm>
#include <span>

namespace {

constexpr size_t kChunkTriangles = 96;

struct Triangle {
  Vec3 center;
  uint32_t firstIndex;
};

/// Halves the triangles along their longest side until each part is small enough, and hands the parts to `take`.
template <class Take>
void Split(std::span<Triangle> triangles, const Take& take) {
  // A part is halved only above 96 triangles, so 200 become four parts of 50, and 97 become 48 and
  // 49.
  if (triangles.size() <= kChunkTriangles) {
    std::ranges::sort(triangles, {}, &Triangle::firstIndex);  // The modeller's order shares the most vertices.
    return take(triangles);
  }
  Bounds bounds{triangles[0].center, triangles[0].center};
  for (const Triangle& triangle : triangles) bounds.Enclose(triangle.center);
  const Vec3 size = bounds.Size();
  const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;

  const size_t half = triangles.size() / 2;
  // Only the sides of the median matter, so a full sort is not needed. Halving by count and not by
  // position ends the recursion even if all centres coincide.
  std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                           [axis](const Triangle& triangle) { return triangle.center[axis]; });
  Split(triangles.first(half), take);
  Split(triangles.subspan(half), take);
}

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  // The normal is not scaled to length one, so the plane tells by its sign which side a point is
  // on, but not how far away it is.
  const Vec3 normal = Cross(b - a, c - a);
  return {normal, -Dot(normal, a)};
}

}  // namespace

MeshChunks::MeshChunks(const Mesh& mesh) {
  // The split below reads the first triangle of its part, so there must be one.
  if (mesh.TriangleCount() == 0) return;
  const auto corner = [&mesh](uint32_t index) { return mesh.positions[mesh.indices[index]]; };
  std::vector<Triangle> triangles;
  triangles.reserve(mesh.TriangleCount());
  planes.reserve(mesh.TriangleCount());
  indices.reserve(mesh.indices.size());
  for (uint32_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles.push_back({(corner(i) + corner(i + 1) + corner(i + 2)) / 3.0f, i});
  }

  Split(triangles, [&](std::span<const Triangle> part) {
    // The box starts at a centre, which lies within its triangle and so never widens the final
    // bounds. The range must be taken before this part's indices are appended.
    Chunk chunk{{part[0].center, part[0].center},
                {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(3 * part.size())}};
    for (const Triangle& triangle : part) {
      const uint32_t first = triangle.firstIndex;
      // One plane for every three indices: the plane of the triangle that starts at `indices[3 *
      // k]` is `planes[k]`.
      planes.push_back(PlaneThrough(corner(first), corner(first + 1), corner(first + 2)));
      for (uint32_t i = first; i < first + 3; ++i) {
        chunk.bounds.Enclose(corner(i));
        indices.push_back(mesh.indices[i]);
      }
    }
    chunks.push_back(chunk);
  });
}

MeshChunks MeshChunks::Renumbering(Mesh& mesh) {
  MeshChunks cut(mesh);
  constexpr uint32_t kUnused = UINT32_MAX;
  std::vector<uint32_t> renumbered(mesh.positions.size(), kUnused);
  std::vector<uint32_t> order;  // The old number of each new one.
  order.reserve(mesh.positions.size());
  const auto numberOf = [&](uint32_t vertex) {
    if (renumbered[vertex] == kUnused) {
      renumbered[vertex] = static_cast<uint32_t>(order.size());
      order.push_back(vertex);
    }
    return renumbered[vertex];
  };
  // Numbers are given out at first use: indices 7, 2, 7, 5 become 0, 1, 0, 2, and `order` begins
  // 7, 2, 5.
  for (uint32_t& vertex : cut.indices) vertex = numberOf(vertex);
  // They make `order` a full permutation, without which the cycles below would not close.
  for (uint32_t vertex = 0; vertex < renumbered.size(); ++vertex) numberOf(vertex);  // Those that no triangle uses.
  for (uint32_t& vertex : mesh.indices) vertex = renumbered[vertex];
  renumbered = {};

  // In place, one cycle of the new order at a time: a cliff is built beside the one in play, at the peak of memory.
  std::vector<bool> isPlaced(order.size());
  const auto reorder = [&](auto& values) {
    if (values.empty()) return;
    isPlaced.assign(order.size(), false);
    for (uint32_t start = 0; start < order.size(); ++start) {
      if (isPlaced[start]) continue;
      const auto first = values[start];
      uint32_t at = start;
      // Each place takes the value that belongs there, which frees the next place to fill. With
      // `order` 2, 0, 1 the values A, B, C become C, A, B; A, overwritten first, comes back from
      // `first`.
      while (order[at] != start) {
        values[at] = values[order[at]];
        isPlaced[at] = true;
        at = order[at];
      }
      values[at] = first;
      isPlaced[at] = true;
    }
  };
  reorder(mesh.positions);
  reorder(mesh.normals);
  reorder(mesh.colors);
  reorder(mesh.uvs);
  reorder(mesh.skin);
  return cut;
}
