/*
 * Moves an upright capsule by sweeping it against the barriers of the physics world. `Move` first
 * pushes it out of what it overlaps, then slides it horizontally, then vertically. Each slide
 * advances to the nearest hit and turns what is left of the offset along that surface, a few times
 * at most.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr float kSkin = 0.005f;  ///< The gap that it keeps, so that sliding along a surface does not catch on it.
constexpr int kMaxSlides = 4;

/// Calls `visit` with each shape that can stop the walker.
template <class Visitor>
void VisitBarriers(const PlacedShape& walker, const Visitor& visit) {
  for (PlacedShape* shape : Physics::World().Shapes()) {
    // Triggers and colliders within the walker's own object do not block it.
    if (shape->collider.isTrigger || shape->collider.Object().IsWithin(walker.collider.Object())) continue;
    if (!Physics::LayersCollide(walker.Layer(), shape->Layer())) continue;
    shape->RefreshIfMoved();
    const bool isLoose = shape->body && !shape->body->IsKinematic();
    if (shape->IsInPlay() && !isLoose) visit(*shape);
  }
}

void Shift(PlacedShape& walker, Vec3 offset) {
  if (offset == Vec3()) return;
  walker.collider.Object().Move(offset);
  walker.FollowPath();
}

std::optional<SweepHit> FirstHit(const PlacedShape& walker, Vec3 offset) {
  std::optional<SweepHit> first;
  VisitBarriers(walker, [&](const PlacedShape& barrier) {
    const auto hit = barrier.Sweep(walker.AsProbe(), offset, kSkin);
    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
  });
  return first;
}

}  // namespace

void CharacterController::Move(Vec3 worldOffset) {
  const auto shapes = Physics::World().Shapes();
  const auto own = std::ranges::find(shapes, this, [](const PlacedShape* shape) { return &shape->collider; });
  if (own == shapes.end()) return;
  PlacedShape& walker = **own;
  walker.Refresh();
  if (!walker.Shape()) return;

  isGrounded = false;
  // Each push shifts the walker at once, so the next barrier is tested against its new place.
  VisitBarriers(walker, [&walker](const PlacedShape& barrier) { Shift(walker, barrier.PushOut(walker.AsProbe())); });
  Slide(walker, Horizontal(worldOffset));
  Slide(walker, kUp * worldOffset.y);
}

void CharacterController::Slide(PlacedShape& shape, Vec3 offset) {
  const bool isFalling = offset.y < 0;
  const float minGroundNormalY = std::cos(slopeLimit * kDegToRad);
  // `Normalized` gives zero below 1e-5, so a negligible remainder ends the loop too.
  for (int slide = 0; slide < kMaxSlides && Normalized(offset) != Vec3(); ++slide) {
    const auto hit = FirstHit(shape, offset);
    Shift(shape, hit ? offset * hit->fraction : offset);
    if (!hit) return;

    const bool isGround = hit->normal.y >= minGroundNormalY;
    isGrounded = isGrounded || isGround;
    // A fall ends on walkable ground; sliding on would make a standing walker creep downhill.
    if (isGround && isFalling) return;

    // A steep face counts as upright, so that walking into it never climbs it.
    const Vec3 normal = isGround || isFalling ? hit->normal : HorizontalDirection(hit->normal);
    offset *= 1 - hit->fraction;
    // Takes out the part that heads into the surface and leaves a tiny push away from it. A
    // remainder of (1, 0, 0) against the normal (-0.6, 0, 0.8) becomes about (0.64, 0, 0.48).
    offset += normal * (kSkin * kSkin - Dot(offset, normal));
  }
}

ShapeMeasures CharacterController::Describe(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  const float girth = radius * std::max(stretch.x, stretch.z);
  // Half the height is never less than the girth: a radius of 0.28 with a height of 0.4 gives
  // 0.28, not 0.2.
  return {.kind = ShapeMeasures::Kind::Capsule,
          .center = center * scale,
          .extent = {girth, std::max(girth, height * stretch.y / 2), girth}};
}
