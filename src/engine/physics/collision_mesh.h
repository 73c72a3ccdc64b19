#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"

struct Mesh;
class btBvhTriangleMeshShape;

/// Triangles with a search tree over them, shared by any number of mesh colliders. Building the tree is slow and safe
/// on any thread, so do it in a template's loader.
class CollisionMesh {
 public:
  static std::shared_ptr<const CollisionMesh> From(const Mesh& mesh);

  /// Three indices to a triangle (a, b, c), whose outside is where `Cross(b - a, c - a)` points.
  CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices);
  ~CollisionMesh();

 private:
  friend class PlacedShape;
  struct Data;

  /// With `shape`, whose positions those are, they are read where they lie and not copied.
  CollisionMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices, std::shared_ptr<const Mesh> shape);

  btBvhTriangleMeshShape* Tree() const;  ///< Null without triangles.

  std::unique_ptr<Data> data;
};
