/*
 * Turns each collider's sizes into world-scaled measures, and keeps the physics world's membership
 * in step with enabling and disabling. Every collider type multiplies its centre by the signed
 * scale but takes its sizes without sign, except for the mesh, which passes the scale on whole.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

Handle<RigidBody> Collider::Body() const { return Object().GetInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const { return PlacedShape(const_cast<Collider&>(*this)).WorldBounds(); }

void Collider::Reshaped() {
  if (IsLive()) Physics::World().NoteReshaped();
}

void Collider::OnEnable() { Physics::World().Add(*this); }

void Collider::OnDisable() { Physics::World().Remove(*this); }

ShapeMeasures BoxCollider::Describe(Vec3 scale) const {
  return {.kind = ShapeMeasures::Kind::Box, .center = center * scale, .extent = glm::abs(size * scale) / 2.0f};
}

ShapeMeasures SphereCollider::Describe(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius);
  // A sphere must stay round, so the longest axis wins: radius 0.5 under scale (1, 2, -3) gives
  // 1.5.
  const float largest = std::max({radii.x, radii.y, radii.z});
  return {.kind = ShapeMeasures::Kind::Sphere, .center = center * scale, .extent = Vec3(largest)};
}

ShapeMeasures CapsuleCollider::Describe(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  const Vec3 stretch = glm::abs(scale);
  // The thicker of the two cross axes counts. For axis Y, scale (2, 3, 1), radius 0.5 and height
  // 2, girth is 1 and the half height 3. It never drops below girth, so a short capsule becomes a
  // ball.
  const float girth = radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
  return {.kind = ShapeMeasures::Kind::Capsule,
          .center = center * scale,
          .rotation = axis == Axis::Y ? Quat() : AngleAxis(90, axis == Axis::X ? kForward : kRight),
          .extent = {girth, std::max(girth, height * stretch[along] / 2), girth}};
}

ShapeMeasures MeshCollider::Describe(Vec3 scale) const {
  return mesh ? ShapeMeasures{.kind = ShapeMeasures::Kind::Mesh, .extent = scale, .mesh = mesh} : ShapeMeasures{};
}
