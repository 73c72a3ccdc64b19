#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

class CollisionMesh;
class PlacedShape;
class RigidBody;
struct ShapeMeasures;

/// A shape that blocks bodies or, as a trigger, reports what enters it. It follows its object's pose and scale, and
/// belongs to the nearest rigid body at or above its object. Changed sizes hold from the next physics step on; a
/// trigger without a body, of which a cliff holds hundreds, is looked at again only when it comes into play, its object
/// is moved or scaled, or `Reshaped` is called.
class Collider : public Component {
 public:
  bool isTrigger = false;
  bool isRail = false;    ///< Stops character controllers; bodies, triggers and queries do not feel it.
  float friction = 0.6f;  ///< Two surfaces that touch use the mean of their values.
  float bounce = 0;       ///< Share of the speed that comes back; likewise the mean.

  Handle<RigidBody> Body() const;
  Bounds WorldBounds() const;
  /// Says that its measures were changed in play, which a trigger without a body needs.
  void Reshaped();
  virtual std::string_view TypeName() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PlacedShape;

  /// The shape's measures under the given world scale.
  virtual ShapeMeasures Describe(Vec3 scale) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};

  std::string_view TypeName() const override { return "BoxCollider"; }

 private:
  ShapeMeasures Describe(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

  std::string_view TypeName() const override { return "SphereCollider"; }

 private:
  ShapeMeasures Describe(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  Vec3 center;
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Axis axis = Axis::Y;

  std::string_view TypeName() const override { return "CapsuleCollider"; }

 private:
  ShapeMeasures Describe(Vec3 scale) const override;
};

/// A surface of triangles, for scenery. It may be moved, but is never part of a falling body.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const CollisionMesh> mesh;

  std::string_view TypeName() const override { return "MeshCollider"; }

 private:
  ShapeMeasures Describe(Vec3 scale) const override;
};
