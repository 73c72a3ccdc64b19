#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_measures.h"

/// A convex shape somewhere in the world, to be tested against colliders.
struct Probe {
  const btConvexShape& shape;
  btTransform pose;

  Probe Moved(Vec3 offset) const { return {shape, btTransform(pose.getBasis(), pose.getOrigin() + ToBullet(offset))}; }
  Bounds SweptBounds(Vec3 motion, float margin = 0) const;
};

/// Where a moving probe or a ray first meets a shape.
struct SweepHit {
  float fraction = 0;  ///< Of the motion.
  Vec3 normal;         ///< Out of the shape.
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

/// A collider's geometry where its object stands, and exact tests against it.
class PlacedShape {
 public:
  explicit PlacedShape(Collider& source);
  PlacedShape(const PlacedShape&) = delete;
  PlacedShape& operator=(const PlacedShape&) = delete;

  Collider& collider;
  Handle<RigidBody> body;
  uint64_t ticket = 0;  ///< New each time the collider comes into play, which makes its touches new as well.
  size_t order = 0;     ///< Its place among the world's shapes, which go in the order of their making.

  /// Catches up with the collider. If it has moved, it jumped there.
  void Refresh();
  void RefreshIfMoved() {
    if (poseVersion != collider.Object().PoseVersion()) Refresh();
  }
  /// Whether its collider's measures are still those of the last `Refresh`, at the same scale.
  bool IsDescribed() const;
  /// Catches up with a collider that has passed through the space between.
  void FollowPath();
  Vec3 Path() const { return path; }  ///< How it has moved since `ForgetPath`.
  void ForgetPath() { path = {}; }

  /// Whether it has a shape and is not switched off through its body.
  bool IsInPlay() const;
  bool IsWalker() const { return isWalker; }
  /// Whether it stops rigid bodies.
  bool IsSolid() const { return IsInPlay() && !collider.isTrigger && !collider.isRail && !isWalker; }
  bool IsConvex() const { return measures.kind != ShapeMeasures::Kind::Mesh; }
  int Layer() const { return collider.Object().layer; }

  /// Replaced, never changed, when the collider's measures change.
  const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }
  const btTransform& WorldPose() const { return pose; }
  const Bounds& WorldBounds() const { return bounds; }
  Vec3 Center() const { return FromBullet(pose.getOrigin()); }

  // For convex shapes only
  Probe AsProbe() const { return {static_cast<const btConvexShape&>(*shape), pose}; }
  float InnerRadius() const { return std::min({measures.extent.x, measures.extent.y, measures.extent.z}); }
  float OuterRadius() const {
    return measures.kind == ShapeMeasures::Kind::Box ? Length(measures.extent) : measures.extent.y;
  }

  bool Overlaps(const Probe& probe) const;
  /// The shortest move that ends the probe's deepest overlap; zero without one.
  Vec3 PushOut(const Probe& probe) const;
  /// Where the probe, moving without turning, first comes within `gap`. Starting in overlap is a hit at 0.
  std::optional<SweepHit> Sweep(const Probe& probe, Vec3 motion, float gap = 0) const;
  /// Only from the outside in.
  std::optional<SweepHit> CastRay(Vec3 from, Vec3 motion) const;

 private:
  std::shared_ptr<btCollisionShape> MakeShape();
  template <class Visitor>
  void VisitPieces(const Bounds& region, const Visitor& visit) const;

  bool isWalker;
  ShapeMeasures measures;
  std::shared_ptr<btCollisionShape> shape;
  btTransform pose = btTransform::getIdentity();
  Bounds bounds;
  Vec3 path;
  std::optional<uint32_t> poseVersion;
};
