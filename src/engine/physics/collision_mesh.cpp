#include "engine/physics/collision_mesh.h"

#include <optional>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

/// Bullet reads the triangles where they lie. Its own kind of mesh would take eight times the memory.
struct CollisionMesh::Data {
  SharedMesh shape;  ///< When the mesh is shared, which keeps its positions and indices for as long as it lives.
  std::vector<Vec3> positions;    ///< Otherwise, a copy of them.
  std::vector<uint32_t> indices;  ///< Of the triangles that have an area, unless they all have.
  btTriangleIndexVertexArray triangles;
  std::optional<btBvhTriangleMeshShape> tree;
};

std::shared_ptr<const CollisionMesh> CollisionMesh::From(const Mesh& mesh) {
  return std::shared_ptr<const CollisionMesh>(
      new CollisionMesh(mesh.positions, mesh.indices, mesh.weak_from_this().lock()));
}

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices)
    : CollisionMesh(positions, indices, nullptr) {}

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                             std::shared_ptr<const Mesh> shape)
    : data(std::make_unique<Data>()) {
  data->shape = std::move(shape);
  if (!data->shape) data->positions.assign(positions.begin(), positions.end());
  const std::span<const Vec3> vertices = data->shape ? positions : std::span<const Vec3>(data->positions);
  const auto hasArea = [positions, indices](size_t i) {
    const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    return LengthSquared(Cross(b - a, c - a)) > 1e-12f;
  };
  const size_t corners = indices.size() - indices.size() % 3;
  bool hasOnlyAreas = data->shape != nullptr;
  for (size_t i = 0; hasOnlyAreas && i < corners; i += 3) hasOnlyAreas = hasArea(i);
  if (!hasOnlyAreas) {
    data->indices.reserve(corners);
    for (size_t i = 0; i < corners; i += 3) {
      if (hasArea(i)) std::ranges::copy(indices.subspan(i, 3), std::back_inserter(data->indices));
    }
  }
  const std::span<const uint32_t> kept = hasOnlyAreas ? indices.first(corners) : std::span(data->indices);
  if (kept.empty()) return;

  btIndexedMesh layout;
  layout.m_numTriangles = static_cast<int>(kept.size() / 3);
  layout.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(kept.data());
  layout.m_triangleIndexStride = 3 * sizeof(uint32_t);
  layout.m_numVertices = static_cast<int>(vertices.size());
  layout.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
  layout.m_vertexStride = sizeof(Vec3);
  layout.m_vertexType = PHY_FLOAT;
  data->triangles.addIndexedMesh(layout);
  data->tree.emplace(&data->triangles, /*useQuantizedAabbCompression=*/true);
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape* CollisionMesh::Tree() const { return data->tree ? &*data->tree : nullptr; }
