/*
 * Keeps a Bullet shape, its pose and its bounds in step with a collider, and measures probes and
 * rays against them. The queries use what the last Refresh left, so a caller refreshes first and
 * asks only while there is a shape. Probe tests go through VisitPieces, which hands over the
 * convex shape itself or a mesh's triangles, and measure each piece with GJK. Sweeps repeat that
 * same measurement along the motion, while a ray against a mesh goes straight to Bullet's triangle
 * tree.
 */
#include "engine/physics/placed_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kTolerance = 1e-4f;  ///< Metres.
constexpr int kMaxSweepIterations = 32;

struct Separation {
  float distance = 0;  ///< Negative in overlap.
  Vec3 normal;         ///< From the piece toward the probe.
};

/// Measuring a deep overlap is slow. Skipped, it reads as a distance of zero.
enum class Depth { Measure, Skip };

Separation Separate(const Probe& probe, const Probe& piece, Depth depth = Depth::Measure) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = probe.pose;
  input.m_transformB = piece.pose;
  btPointCollector result;
  btGjkPairDetector(&probe.shape, &piece.shape, &simplex, depth == Depth::Measure ? &depthSolver : nullptr)
      .getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return {};  // Only an overlap can be too degenerate to measure.
  return {static_cast<float>(result.m_distance), FromBullet(result.m_normalOnBInWorld)};
}

/// Advances to the plane that separates the two, again and again, so that nothing can be skipped.
std::optional<SweepHit> SweepAgainst(const Probe& piece, const Probe& probe, Vec3 motion, float gap, float limit) {
  SweepHit hit;
  for (int i = 0; i < kMaxSweepIterations; ++i) {
    const auto [distance, normal] = Separate(probe.Moved(motion * hit.fraction), piece);
    // An overlap that could not be measured has no normal, so the last known one is kept.
    if (normal != Vec3()) hit.normal = normal;
    // Tested before the direction, so a start in overlap is a hit at 0 even when moving out.
    if (distance <= 0) break;
    // Metres closed over the whole motion: 10 m head-on toward a piece 4 m away, with no gap,
    // advances the fraction by 0.4. Near zero the probe slides past or recedes, and the division
    // must not be reached.
    const float approach = -Dot(motion, normal);
    if (approach <= kTolerance * kTolerance) return std::nullopt;
    // Starting inside the gap while closing in ends here, before the advance could turn negative.
    if (distance <= gap + kTolerance) break;
    hit.fraction += (distance - gap) / approach;
    if (hit.fraction > limit) return std::nullopt;
  }
  // Running out of passes also ends here, with the fraction reached so far: a little early rather
  // than past the piece.
  return hit;
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

template <class Call>
struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(const Call& onTriangle) : call(onTriangle) {}
  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override { call(corners); }

  const Call& call;
};

struct NearestFrontFace : btTriangleRaycastCallback {
  NearestFrontFace(const btVector3& from, const btVector3& to)
      : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*index*/) override {
    hit = SweepHit{static_cast<float>(fraction), FromBullet(normal)};
    // Bullet takes the returned fraction as its new limit, so a later report is always nearer and
    // may overwrite this one.
    return fraction;
  }

  std::optional<SweepHit> hit;
};

/// Keeps the shared tree alive for as long as a scaled view of it is.
struct MeshShape : btScaledBvhTriangleMeshShape {
  MeshShape(std::shared_ptr<const CollisionMesh> source, btBvhTriangleMeshShape* tree, Vec3 scale)
      : btScaledBvhTriangleMeshShape(tree, ToBullet(scale)), mesh(std::move(source)) {}

  std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace

Bounds Probe::SweptBounds(Vec3 motion, float margin) const {
  const Bounds start = BoundsOf(shape, pose);
  return {start.min + glm::min(motion, Vec3()) - margin, start.max + glm::max(motion, Vec3()) + margin};
}

PlacedShape::PlacedShape(Collider& source) : collider(source), isWalker(dynamic_cast<CharacterController*>(&source)) {
  Refresh();
}

void PlacedShape::Refresh() {
  const SceneObject& object = collider.Object();
  ShapeMeasures wanted = collider.Describe(object.Scale());
  if (wanted != measures) {
    measures = std::move(wanted);
    shape = MakeShape();
  } else if (poseVersion == object.PoseVersion()) {
    return;
  }

  const Vec3 center = object.Position() + object.Rotation() * measures.center;
  // A jump crosses nothing, so the path is dropped; a shift within the tolerance keeps it.
  if (Distance(center, Center()) > kTolerance) ForgetPath();
  pose = ToBullet(center, object.Rotation() * measures.rotation);
  bounds = shape ? BoundsOf(*shape, pose) : Bounds{center, center};
  poseVersion = object.PoseVersion();
}

bool PlacedShape::IsDescribed() const { return collider.Describe(collider.Object().Scale()) == measures; }

void PlacedShape::FollowPath() {
  // Read before Refresh, which may clear the path. After 2 m already travelled, 3 m more the same
  // way makes a path of 5 m.
  const Vec3 start = Center() - path;
  Refresh();
  path = Center() - start;
}

bool PlacedShape::IsInPlay() const { return shape && (!body || body->detectsCollisions); }

std::shared_ptr<btCollisionShape> PlacedShape::MakeShape() {
  const Vec3 extent = measures.extent;
  if (InnerRadius() == 0) return nullptr;

  std::shared_ptr<btCollisionShape> made;
  switch (measures.kind) {
    case ShapeMeasures::Kind::Nothing:
      break;
    case ShapeMeasures::Kind::Box:
      made = std::make_shared<btBoxShape>(ToBullet(extent));
      break;
    case ShapeMeasures::Kind::Sphere:
      made = std::make_shared<btSphereShape>(extent.x);
      break;
    case ShapeMeasures::Kind::Capsule:
      // Bullet wants the length between the cap centres, but extent.y is half the full height:
      // radius 0.5 and extent.y 1 give 1, for 2 m in all.
      made = std::make_shared<btCapsuleShape>(extent.x, 2 * (extent.y - extent.x));
      break;
    case ShapeMeasures::Kind::Mesh:
      if (measures.mesh->Tree()) made = std::make_shared<MeshShape>(measures.mesh, measures.mesh->Tree(), extent);
      break;
  }
  if (made) made->setUserPointer(this);
  return made;
}

/// Calls `visit` with each convex piece near `region`: the shape itself, or its triangles.
template <class Visitor>
void PlacedShape::VisitPieces(const Bounds& region, const Visitor& visit) const {
  if (!Intersect(region, bounds)) return;
  if (IsConvex()) return visit(AsProbe());

  btVector3 min, max;
  // The region's box can grow when turned into the mesh's space: extra triangles may be visited,
  // but none is missed.
  btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, pose.inverse(), min, max);
  const auto visitTriangle = [&](const btVector3* corners) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle and make hits come early.
    triangle.setMargin(0);
    visit(Probe{triangle, pose});
  };
  TriangleVisitor visitor(visitTriangle);
  static_cast<const btConcaveShape&>(*shape).processAllTriangles(&visitor, min, max);
}

bool PlacedShape::Overlaps(const Probe& probe) const {
  bool overlaps = false;
  VisitPieces(probe.SweptBounds({}, kTolerance), [&](const Probe& piece) {
    // A skipped deep overlap reads as zero, which passes this test as well, so the depth is not
    // needed.
    overlaps = overlaps || Separate(probe, piece, Depth::Skip).distance <= kTolerance;
  });
  return overlaps;
}

Vec3 PlacedShape::PushOut(const Probe& probe) const {
  Separation deepest;
  VisitPieces(probe.SweptBounds({}), [&](const Probe& piece) {
    const Separation separation = Separate(probe, piece);
    // Starting from zero, pieces that are apart never win. A distance of -0.2 yields a push of
    // 0.2001 m along the normal, just clear of that piece; other triangles may still overlap.
    if (separation.distance <= deepest.distance) deepest = separation;
  });
  return deepest.normal * (kTolerance - deepest.distance);
}

std::optional<SweepHit> PlacedShape::Sweep(const Probe& probe, Vec3 motion, float gap) const {
  std::optional<SweepHit> first;
  VisitPieces(probe.SweptBounds(motion, gap), [&](const Probe& piece) {
    if (first && first->fraction == 0) return;
    // The best fraction so far is the limit, so a piece farther along is given up early.
    if (const auto hit = SweepAgainst(piece, probe, motion, gap, first ? first->fraction : 1)) first = hit;
  });
  return first;
}

std::optional<SweepHit> PlacedShape::CastRay(Vec3 from, Vec3 motion) const {
  if (IsConvex()) {
    const btSphereShape point(0);
    const auto hit = Sweep({point, ToBullet(from, Quat())}, motion);
    // A hit at 0 means that the ray began in or on the shape, which does not count.
    return hit && hit->fraction > 0 ? hit : std::nullopt;
  }

  const btVector3 scale = ToBullet(measures.extent);
  // The tree is unscaled, so the ray goes to it; fractions along the ray stay the same.
  const btVector3 start = pose.invXform(ToBullet(from)) / scale;
  const btVector3 end = pose.invXform(ToBullet(from + motion)) / scale;
  NearestFrontFace nearest(start, end);
  measures.mesh->Tree()->performRaycast(&nearest, start, end);
  // Normals scale inversely to points: under a scale of (2, 1, 1), the direction (1, 1, 0) becomes
  // (0.5, 1, 0) before it is turned and normalized.
  if (nearest.hit)
    nearest.hit->normal = Normalized(FromBullet(pose.getBasis() * (ToBullet(nearest.hit->normal) / scale)));
  return nearest.hit;
}
