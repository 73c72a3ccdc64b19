// What is in the world, and keeping Bullet's picture of it true.

#include "engine/physics/physics_world.h"

namespace {

constexpr float kWakingDistance = 0.1f;

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  const auto serialOf = [](const PlacedShape* shape) { return shape->collider.Serial(); };
  const auto index = std::ranges::upper_bound(shapes, collider.Serial(), {}, serialOf) - shapes.begin();
  PlacedShape& placed = (*slots.insert(slots.begin() + index, std::make_unique<Slot>(collider)))->placed;
  placed.ticket = nextTicket++;
  shapes.insert(shapes.begin() + index, &placed);
  hasMembershipChanged = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto found = std::ranges::find(shapes, &collider, [](const PlacedShape* shape) { return &shape->collider; });
  if (found == shapes.end()) return;
  const auto slot = slots.begin() + (found - shapes.begin());
  if (!collider.isTrigger) WakeBodiesNear((*found)->WorldBounds());
  shapes.erase(found);
  slots.erase(slot);
  hasMembershipChanged = true;
}

void PhysicsWorld::Add(RagdollJoint& joint) { joints.push_back(std::make_unique<JointLink>(simulation, joint)); }

void PhysicsWorld::Remove(RagdollJoint& joint) {
  std::erase_if(joints, [&joint](const auto& link) { return &link->joint == &joint; });
}

void PhysicsWorld::SetMoving(RigidBody& body, bool isMoving) {
  hasMembershipChanged = true;
  const auto found = std::ranges::find(bodies, &body, [](const auto& moving) { return &moving->component; });
  if (isMoving && found == bodies.end()) {
    auto moving = std::make_unique<MovingBody>(simulation, body);
    const auto place = std::ranges::upper_bound(bodies, moving->Depth(), {}, &MovingBody::Depth);
    bodies.insert(place, std::move(moving));
  } else if (!isMoving && found != bodies.end()) {
    for (const auto& link : joints) link->LetGoOf(**found);
    bodies.erase(found);
  }
}

const MovingBody* PhysicsWorld::FindMoving(const RigidBody& body) {
  if (hasMembershipChanged) Reconcile();
  return Lookup(const_cast<RigidBody&>(body));
}

std::span<PlacedShape* const> PhysicsWorld::Shapes() {
  if (hasMembershipChanged) Reconcile();
  return shapes;
}

void PhysicsWorld::Reconcile() {
  for (const auto& slot : slots) {
    if (hasMembershipChanged) slot->placed.body = slot->placed.collider.Body();
    slot->placed.Refresh();
    ReconcileObstacle(*slot);
  }
  for (const auto& body : bodies) ReconcileParts(*body);
  for (const auto& link : joints) ReconcileJoint(*link);
  hasMembershipChanged = false;
}

void PhysicsWorld::ReconcileObstacle(Slot& slot) {
  PlacedShape& placed = slot.placed;
  const bool isObstacle = placed.IsSolid() && !(placed.IsConvex() && Lookup(placed.body));
  bool hasChanged = slot.obstacle && !(isObstacle && slot.obstacle->HasShapeOf(placed));
  if (hasChanged) slot.obstacle.reset();
  if (isObstacle && !slot.obstacle) slot.obstacle.emplace(simulation, placed);
  if (slot.obstacle && slot.obstacle->Follow(placed)) hasChanged = true;
  if (hasChanged) WakeBodiesNear(placed.WorldBounds());
}

void PhysicsWorld::ReconcileParts(MovingBody& body) {
  scratchParts.clear();
  for (PlacedShape* shape : shapes) {
    if (shape->body.Id() == body.component.Id() && shape->IsSolid() && shape->IsConvex()) scratchParts.push_back(shape);
  }
  if (body.IsMadeOf(scratchParts)) return;
  for (const auto& link : joints) link->LetGoOf(body);
  body.Rebuild(scratchParts);
}

void PhysicsWorld::ReconcileJoint(JointLink& link) {
  if (link.IsHolding()) return;
  MovingBody* parent = Lookup(link.joint.parentBody);
  MovingBody* limb = Lookup(link.joint.Object().Get<RigidBody>());
  if (parent && limb) link.Hold(*parent, *limb);
}

MovingBody* PhysicsWorld::Lookup(Handle<RigidBody> body) const {
  if (!body || body->IsKinematic()) return nullptr;
  const auto found = std::ranges::find(bodies, body.Get(), [](const auto& moving) { return &moving->component; });
  return found != bodies.end() ? found->get() : nullptr;
}

void PhysicsWorld::WakeBodiesNear(const Bounds& region) {
  for (const auto& body : bodies) {
    if (body->IsAwake()) continue;
    btVector3 min, max;
    body->Simulated().getAabb(min, max);
    if (Intersect(region, {FromBullet(min) - kWakingDistance, FromBullet(max) + kWakingDistance})) body->Wake();
  }
}
