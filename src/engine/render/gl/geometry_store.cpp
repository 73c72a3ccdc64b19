#include "engine/render/gl/geometry_store.h"

namespace {

constexpr size_t kChunkTriangles = 96;
constexpr size_t kPortionIndices = size_t{3} * 3000;

struct Triangle {
  Vec3 center;
  uint32_t firstIndex;
};

/// Halves the triangles along their longest side until each part is small enough, and hands the parts to `take`.
template <class Take>
void Split(std::span<Triangle> triangles, const Take& take) {
  if (triangles.size() <= kChunkTriangles) {
    std::ranges::sort(triangles, {}, &Triangle::firstIndex);  // The modeller's order shares the most vertices.
    return take(triangles);
  }
  Bounds bounds{triangles[0].center, triangles[0].center};
  for (const Triangle& triangle : triangles) bounds.Enclose(triangle.center);
  const Vec3 size = bounds.Size();
  const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;

  const size_t half = triangles.size() / 2;
  std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                           [axis](const Triangle& triangle) { return triangle.center[axis]; });
  Split(triangles.first(half), take);
  Split(triangles.subspan(half), take);
}

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  return {normal, -Dot(normal, a)};
}

}  // namespace

void GeometryStore::Prepare(const DrawList& drawList) {
  list = &drawList;
  heldBackIndices = 0;
  meshes.ReleaseUnused();
  generated.Upload(list->GeneratedVertices(), GL_STREAM_DRAW);
}

/// A CPU rasteriser's other threads idle until they are handed what has been set up, so they get it in portions.
void GeometryStore::Draw(const DrawItem& item, std::span<const uint32_t> indices) {
  while (!indices.empty()) {
    const std::span<const uint32_t> portion = indices.first(std::min(indices.size(), kPortionIndices));
    VerticesOf(item).Draw(portion);
    indices = indices.subspan(portion.size());
    heldBackIndices += portion.size();
    if (heldBackIndices < kPortionIndices) continue;
    glFlush();
    heldBackIndices = 0;
  }
}

void GeometryStore::DrawWhole(const DrawItem& item) {
  const IndexRange range = WholeRange(item);
  VerticesOf(item).Draw(ModelledIndices(item).subspan(range.first, range.count));
}

IndexRange GeometryStore::WholeRange(const DrawItem& item) {
  return item.mesh ? IndexRange{0, static_cast<uint32_t>(3 * (*item.mesh)->TriangleCount())} : item.generated;
}

std::span<const uint32_t> GeometryStore::ModelledIndices(const DrawItem& item) const {
  return item.mesh ? (*item.mesh)->indices : list->GeneratedIndices();
}

std::span<uint32_t> GeometryStore::PickFromWanted(const DrawItem& item) {
  if (wanted.empty()) return {};
  const Vec4 viewer = glm::inverse(item.toWorld) * Vec4(list->view.position, 1);
  // A flattened object has no inverse, and so no way to tell its front.
  const bool showsBacks = item.material->isTwoSided || !std::isfinite(viewer.x + viewer.y + viewer.z);

  picked.clear();
  const auto pick = [&](std::span<const uint32_t> indices, const auto& planeAt) {
    for (const auto& [distanceSquared, range] : wanted) {
      size_t end = picked.size();
      picked.resize(end + range.count);
      for (uint32_t i = range.first; i < range.first + range.count; i += 3) {
        std::copy_n(&indices[i], 3, &picked[end]);
        end += showsBacks || glm::dot(planeAt(i), viewer) > 0 ? 3 : 0;
      }
      picked.resize(end);
    }
  };
  if (IsChunked(item)) {
    const ChunkedMesh& mesh = meshes.Get(*item.mesh);
    pick(mesh.indices, [&mesh](uint32_t i) { return mesh.planes[i / 3]; });
  } else {
    const std::span<const uint32_t> indices = ModelledIndices(item);
    const auto corner = [&](uint32_t i) {
      return item.mesh ? (*item.mesh)->positions[indices[i]] : list->GeneratedVertices()[indices[i]].position;
    };
    pick(indices, [&](uint32_t i) { return PlaneThrough(corner(i), corner(i + 1), corner(i + 2)); });
  }
  return picked;
}

GeometryStore::ChunkedMesh::ChunkedMesh(const Mesh& mesh) {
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
    Chunk chunk{{part[0].center, part[0].center},
                {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(3 * part.size())}};
    for (const Triangle& triangle : part) {
      const uint32_t first = triangle.firstIndex;
      planes.push_back(PlaneThrough(corner(first), corner(first + 1), corner(first + 2)));
      for (uint32_t i = first; i < first + 3; ++i) {
        chunk.bounds.Enclose(corner(i));
        indices.push_back(mesh.indices[i]);
      }
    }
    chunks.push_back(chunk);
  });

  vertices.Upload(mesh);
}
