/*
 * Answers spatial queries and drives the fixed steps. A query narrows its candidates in stages:
 * the world's list near a region, then layers and flags, then boxes, and last the exact shape
 * test. CatchUp runs the steps that are due and then leaves the objects at a blend of the last two
 * poses.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace {

/// Calls `visit` with each shape that a query may find within `region`.
template <class Visitor>
void VisitShapes(const Bounds& region, LayerMask layers, Triggers triggers, const Visitor& visit) {
  for (PlacedShape* shape : Physics::World().ShapesNear(region)) {
    const Collider& collider = shape->collider;
    if (!HasLayer(layers, shape->Layer()) || collider.isRail) continue;
    if (collider.isTrigger && triggers == Triggers::Ignore) continue;
    // Comes after the cheap filters, and before the box is read, since game code may have moved
    // the object since the last step.
    shape->RefreshIfMoved();
    // The box test is still needed, because ShapesNear returns every mover wherever it is.
    if (Intersect(region, shape->WorldBounds()) && shape->IsInPlay()) visit(*shape);
  }
}

template <class Visitor>
void VisitInSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers, const Visitor& visit) {
  const btSphereShape sphere(radius);
  const Probe probe{sphere, ToBullet(center, Quat())};
  VisitShapes(probe.SweptBounds({}), layers, triggers, [&](const PlacedShape& shape) {
    if (shape.Overlaps(probe)) visit(shape.collider);
  });
}

}  // namespace

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::SetLayersCollide(int a, int b, bool collide) {
  // Both layers record the choice, so the order of the arguments to LayersCollide does not matter.
  // A layer out of range makes at() throw.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& ignored = Current().ignoredLayers.at(layer);
    ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
  }
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  Bounds region{ray.origin, ray.origin};
  region.Enclose(ray.At(maxDistance));
  std::optional<RayHit> nearest;
  VisitShapes(region, layers, triggers, [&](const PlacedShape& shape) {
    // Each hit shortens the ray, so a later hit can only be nearer. With a limit of 100, a hit at
    // fraction 0.3 leaves a reach of 30; the next at 0.5 lies at 15.
    const float reach = nearest ? nearest->distance : maxDistance;
    if (const auto hit = shape.CastRay(ray.origin, ray.direction * reach)) {
      const float distance = reach * hit->fraction;
      nearest = RayHit{shape.collider, ray.At(distance), hit->normal, distance};
    }
  });
  return nearest;
}

std::vector<Handle<Collider>> Physics::CollidersInSphere(Vec3 center, float radius, LayerMask layers,
                                                         Triggers triggers) {
  std::vector<Handle<Collider>> found;
  VisitInSphere(center, radius, layers, triggers, [&found](Collider& collider) { found.emplace_back(collider); });
  return found;
}

bool Physics::IsAnyInSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  bool isAny = false;
  VisitInSphere(center, radius, layers, triggers, [&isAny](Collider&) { isAny = true; });
  return isAny;
}

void Physics::CatchUp() {
  Time& time = Time::Current();
  Scene& scene = Scene::Current();
  while (time.BeginPhysicsStep()) {
    const float seconds = Time::Delta();
    // Callbacks must see the simulated poses, not the blend that the last frame was drawn with.
    world->Show(1);
    scene.RunPendingStarts();
    // Runs before Step, so that velocities and accelerations set by callbacks count in this very
    // step.
    scene.RunPhysicsStepCallbacks();
    world->Step(gravity, seconds);
    time.EndPhysicsStep();
  }
  world->Show(time.PhysicsBlend());
}
