#include "engine/physics/collision_mesh.h"

#include <optional>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

struct CollisionMesh::Data {
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> tree;
};

std::shared_ptr<const CollisionMesh> CollisionMesh::From(const Mesh& mesh) {
  return std::make_shared<const CollisionMesh>(mesh.positions, mesh.indices);
}

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices)
    : data(std::make_unique<Data>()) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    const bool hasArea = LengthSquared(Cross(b - a, c - a)) > 1e-12f;
    if (hasArea) data->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
  }
  if (data->triangles.getNumTriangles() > 0) data->tree.emplace(&data->triangles, /*useQuantizedAabbCompression=*/true);
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape* CollisionMesh::Tree() const { return data->tree ? &*data->tree : nullptr; }
