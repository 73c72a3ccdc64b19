#pragma once

#include <memory>

#include "engine/core/math.h"

class CollisionMesh;

/// A collider's shape in world measures, along the axes of its object.
struct ShapeMeasures {
  enum class Kind { Nothing, Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Nothing;
  Vec3 center;
  Quat rotation;
  Vec3 extent;  ///< Half the size along each axis; for a mesh, its scale. A capsule lies along Y.
  std::shared_ptr<const CollisionMesh> mesh;

  friend bool operator==(const ShapeMeasures&, const ShapeMeasures&) = default;
};
