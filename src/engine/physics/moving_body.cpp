/*
 * Carries one rigid body through Bullet and back. BeginStep hands the component's velocities to
 * Bullet, EndStep fetches the results, and Show blends the last two poses onto the scene object.
 * AdoptOutsideMoves goes the other way, taking over a pose that the game has set since Show. The
 * body collides with nothing until Rebuild gives it parts.
 */
#include "engine/physics/moving_body.h"

#include <utility>

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kSleepSpeed = 0.12f;        ///< Metres a second.
constexpr float kSleepAngularSpeed = 0.8f;  ///< Radians a second.

/// Moving an object to another parent changes its pose by rounding; that is not a move by the game.
constexpr float kRounding = 1e-4f;

}  // namespace

MovingBody::MovingBody(btDynamicsWorld& simulation, RigidBody& source)
    : component(source), world(simulation), body(1, nullptr, &compound) {
  previous = latest = asked = shown = ObjectStance();
  // BeginStep adds gravity itself, so Bullet must not add it a second time.
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body.setSleepingThresholds(kSleepSpeed, kSleepAngularSpeed);
  PlaceSimulated();
  world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, /*mask=*/0);
}

MovingBody::~MovingBody() { world.removeRigidBody(&body); }

bool MovingBody::IsMadeOf(std::span<PlacedShape* const> solids) const {
  // Compares shape pointers in order, so a part whose shape was replaced counts as a change even
  // if the collider is the same.
  return std::ranges::equal(solids, partShapes, {}, &PlacedShape::Shape);
}

void MovingBody::Rebuild(std::span<PlacedShape* const> solids) {
  // The body leaves the world before its shape changes and comes back at the end, which makes
  // Bullet compute its box and collision pairs afresh.
  world.removeRigidBody(&body);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  compound.recalculateLocalAabb();
  parts.assign(solids.begin(), solids.end());
  partShapes.clear();

  const Stance stance = ObjectStance();
  // The plain mean of the part centres, whatever their sizes: parts at x = 0 and x = 2 balance at
  // 1. Without parts it stays at the object's origin.
  centerOfMass = {};
  for (const PlacedShape* part : parts) {
    centerOfMass += Inverse(stance.rotation) * (part->Center() - stance.position) / static_cast<float>(parts.size());
  }
  // Parts are stored relative to the centre of mass, because that is where Bullet puts a body's
  // origin.
  const btTransform toBody = ToBullet(CenterOfMass(), stance.rotation).inverse();
  for (const PlacedShape* part : parts) {
    partShapes.push_back(part->Shape());
    compound.addChildShape(toBody * part->WorldPose(), part->Shape().get());
  }

  // Worked out for one kilogram, so that ApplyMass can scale it when the mass changes without a
  // rebuild. A body without parts keeps 1 on each axis.
  btVector3 inertia(1, 1, 1);
  if (!parts.empty()) compound.calculateLocalInertia(1, inertia);
  inertiaPerKilogram = FromBullet(inertia);

  body.setCollisionShape(&SimplestShape());
  PlaceSimulated();
  const int collidesWith = parts.empty() ? 0 : btBroadphaseProxy::AllFilter;
  world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, collidesWith);
}

/// A lone part lies at the centre of mass. Unless it is turned, it can do without the compound, which costs time.
btCollisionShape& MovingBody::SimplestShape() {
  if (parts.size() != 1) return compound;
  const bool isTurned = compound.getChildTransform(0).getRotation().getAngleShortestPath() > kRounding;
  return isTurned ? compound : *partShapes.front();
}

Vec3 MovingBody::CenterOfMass() const {
  return component.Object().Position() + component.Object().Rotation() * centerOfMass;
}

Vec3 MovingBody::ResponseTo(Vec3 torque) const {
  const Quat rotation = component.Object().Rotation();
  // The inertia is known along the body's own axes, so the torque is turned into them, divided,
  // and turned back.
  return rotation * (Inverse(rotation) * torque / (inertiaPerKilogram * std::max(component.mass, kMinMass)));
}

void MovingBody::BeginStep(Vec3 gravity, float seconds) {
  previous = latest;
  // Must come before the test for sleep, or a push on a sleeping body would wait unused.
  if (IsDisturbed()) Wake();
  hadGravity = component.useGravity;
  if (!IsAwake()) return;

  // Bullet's own damping follows another formula than the one that the game aims by.
  const Vec3 acceleration = std::exchange(component.acceleration, {}) + (component.useGravity ? gravity : Vec3());
  // Dividing instead of subtracting means that strong drag can slow a body but not reverse it:
  // speed 10 with drag 1 over 0.02 s gives 10 / 1.02, about 9.8.
  const Vec3 velocity = (component.velocity + acceleration * seconds) / (1 + component.drag * seconds);
  const Vec3 spin = (component.angularVelocity + std::exchange(component.angularAcceleration, {}) * seconds) /
                    (1 + component.angularDrag * seconds);
  body.setLinearVelocity(ToBullet(velocity));
  body.setAngularVelocity(ToBullet(ClampLength(spin, component.lockRotation ? 0 : component.maxAngularSpeed)));
  if (!parts.empty()) body.setUserIndex(parts.front()->Layer());
  ApplyMass();
}

void MovingBody::EndStep() {
  // Read back even from a sleeping body, since IsDisturbed takes any difference from Bullet's
  // values for a change by the game.
  component.velocity = FromBullet(body.getLinearVelocity());
  component.angularVelocity = FromBullet(body.getAngularVelocity());
  if (!IsAwake()) return;
  const btTransform& pose = body.getWorldTransform();
  // Bullet's pose is that of the centre of mass; stepping back by centerOfMass finds the object's
  // origin.
  latest = {FromBullet(pose * ToBullet(-centerOfMass)), FromBullet(pose.getRotation())};
}

Probe MovingBody::SimulatedPart(size_t index) const {
  const btTransform pose = body.getWorldTransform() * compound.getChildTransform(static_cast<int>(index));
  // The cast relies on PhysicsWorld::ReconcileParts, which passes on convex shapes alone.
  return {static_cast<const btConvexShape&>(*partShapes[index]), pose};
}

void MovingBody::AdoptOutsideMoves() {
  const Stance actual = ObjectStance();
  // Measured against what the object really held after Show, not against the simulated pose, which
  // blending may have left elsewhere.
  const bool wasMoved = Distance(actual.position, shown.position) > kRounding;
  const bool wasTurned = glm::length(actual.rotation - shown.rotation) > kRounding;
  // Both poses are set, so that Show does not glide the object from its old place to the new one.
  if (wasMoved) previous.position = latest.position = shown.position = actual.position;
  if (wasTurned) previous.rotation = latest.rotation = shown.rotation = actual.rotation;
  if (wasMoved || wasTurned) PlaceSimulated();
}

void MovingBody::Show(float blend) {
  const Stance wanted = blend >= 1 ? latest
                                   : Stance{Lerp(previous.position, latest.position, blend),
                                            Lerp(previous.rotation, latest.rotation, blend)};
  const Stance actual = ObjectStance();
  // Leaves the object untouched when neither the wanted pose nor the object has changed, so a
  // resting body does not count as moved.
  if (wanted == asked && actual == shown) return;
  if (actual != wanted) component.Object().SetPose(wanted.position, wanted.rotation);
  asked = wanted;
  shown = ObjectStance();
}

int MovingBody::Depth() const {
  int depth = 0;
  for (Handle<SceneObject> above = component.Object().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

void MovingBody::PlaceSimulated() {
  body.setCenterOfMassTransform(ToBullet(latest.position + latest.rotation * centerOfMass, latest.rotation));
  Wake();
}

void MovingBody::ApplyMass() {
  const float mass = std::max(component.mass, kMinMass);
  // Bullet takes zero inertia as infinite, which is what locks the rotation.
  body.setMassProps(mass, ToBullet(component.lockRotation ? Vec3() : inertiaPerKilogram * mass));
  body.updateInertiaTensor();
}

bool MovingBody::IsDisturbed() const {
  return component.acceleration != Vec3() || component.angularAcceleration != Vec3() ||
         component.velocity != FromBullet(body.getLinearVelocity()) ||
         component.angularVelocity != FromBullet(body.getAngularVelocity()) || component.useGravity != hadGravity;
}
