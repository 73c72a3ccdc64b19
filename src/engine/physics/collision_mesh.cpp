#include "engine/physics/collision_mesh.h"

#include <optional>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

/// Bullet reads the triangles where they lie. Its own kind of mesh would take eight times the memory.
struct CollisionMesh::Data {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  btTriangleIndexVertexArray triangles;
  std::optional<btBvhTriangleMeshShape> tree;
};

std::shared_ptr<const CollisionMesh> CollisionMesh::From(const Mesh& mesh) {
  return std::make_shared<const CollisionMesh>(mesh.positions, mesh.indices);
}

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices)
    : data(std::make_unique<Data>()) {
  data->positions.assign(positions.begin(), positions.end());
  data->indices.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    const bool hasArea = LengthSquared(Cross(b - a, c - a)) > 1e-12f;
    if (hasArea) std::ranges::copy(indices.subspan(i, 3), std::back_inserter(data->indices));
  }
  if (data->indices.empty()) return;

  btIndexedMesh layout;
  layout.m_numTriangles = static_cast<int>(data->indices.size() / 3);
  layout.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  layout.m_triangleIndexStride = 3 * sizeof(uint32_t);
  layout.m_numVertices = static_cast<int>(data->positions.size());
  layout.m_vertexBase = reinterpret_cast<const unsigned char*>(data->positions.data());
  layout.m_vertexStride = sizeof(Vec3);
  layout.m_vertexType = PHY_FLOAT;
  data->triangles.addIndexedMesh(layout);
  data->tree.emplace(&data->triangles, /*useQuantizedAabbCompression=*/true);
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape* CollisionMesh::Tree() const { return data->tree ? &*data->tree : nullptr; }
