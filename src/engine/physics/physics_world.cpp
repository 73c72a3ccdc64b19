// What is in the world, and keeping Bullet's picture of it true.

#include "engine/physics/physics_world.h"

namespace {

// Widens a sleeping body's box on each side, so that one resting with a slight gap still counts as
// near.
constexpr float kWakingDistance = 0.1f;

// Relies on the shape's body, which Reconcile fills in. A shape on a kinematic body is not still
// either.
bool IsStill(const PlacedShape& shape) { return !shape.body && !shape.IsWalker(); }

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  const auto serialOf = [](const PlacedShape* shape) { return shape->collider.Serial(); };
  // Slots and shapes run in parallel, sorted by serial: 5 goes between 3 and 7, at index 1 in
  // both. Slots are held by pointer, so the addresses in shapes survive when the vectors shift.
  const auto index = std::ranges::upper_bound(shapes, collider.Serial(), {}, serialOf) - shapes.begin();
  PlacedShape& placed = (*slots.insert(slots.begin() + index, std::make_unique<Slot>(collider)))->placed;
  placed.ticket = nextTicket++;
  shapes.insert(shapes.begin() + index, &placed);
  hasMembershipChanged = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto serialOf = [](const PlacedShape* shape) { return shape->collider.Serial(); };
  auto found = std::ranges::lower_bound(shapes, collider.Serial(), {}, serialOf);
  if (found == shapes.end() || &(*found)->collider != &collider) {
    // Where the binary search does not land on this very collider, the whole list is searched by
    // address.
    found = std::ranges::find(shapes, &collider, [](const PlacedShape* shape) { return &shape->collider; });
  }
  if (found == shapes.end()) return;
  const auto slot = slots.begin() + (found - shapes.begin());
  // Must happen while the shape still exists to give its box. Bodies that slept on it would
  // otherwise hang in the air.
  if (!collider.isTrigger) WakeBodiesNear((*found)->WorldBounds());
  shapes.erase(found);
  slots.erase(slot);
  // Movers and stills may still point to the destroyed slot. The flag makes the next reader
  // reconcile, which lists them anew.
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
    // Sorted by depth in the scene, so that walking through bodies reaches parents before their
    // children.
    const auto place = std::ranges::upper_bound(bodies, moving->Depth(), {}, &MovingBody::Depth);
    bodies.insert(place, std::move(moving));
  } else if (!isMoving && found != bodies.end()) {
    // A constraint refers to the Bullet body inside the MovingBody, so it has to go first.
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

std::span<PlacedShape* const> PhysicsWorld::ShapesNear(const Bounds& region) {
  if (hasMembershipChanged) Reconcile();
  FollowMovedStills();
  // All movers are taken, near or not; only still shapes go through the index. The result lies in
  // a shared buffer and holds until the next call.
  nearby.assign(movers.begin(), movers.end());
  StillShapes().Visit(region, [this](PlacedShape& shape) { nearby.push_back(&shape); });
  std::ranges::sort(nearby, {}, &PlacedShape::order);
  return nearby;
}

/// When anything comes or goes, every collider is looked at. Otherwise those on bodies are, the few other solids, and
/// the still triggers whose object has moved: a cliff lays hundreds of those.
void PhysicsWorld::Reconcile() {
  bool haveObstaclesChanged = hasMembershipChanged;
  if (hasMembershipChanged) {
    const SceneObject* lastObject = nullptr;
    Handle<RigidBody> lastBody;
    for (const auto& slot : slots) {
      // Colliders come in groups on one object, and finding the body looks through all of its components.
      PlacedShape& placed = slot->placed;
      const SceneObject& object = placed.collider.Object();
      if (&object != lastObject) lastBody = placed.collider.Body();
      lastObject = &object;
      placed.body = lastBody;
      // IsSettled needs the body that was just assigned, as a new body can turn a still shape into
      // a mover.
      if (!IsSettled(*slot)) ReconcileSlot(*slot);
    }
    // Follows the loop because sorting shapes into movers and stills depends on their bodies.
    ListMembers();
  } else {
    scratchSlots.clear();
    for (const PlacedShape* shape : movers) scratchSlots.push_back(shape->order);
    const size_t moverCount = scratchSlots.size();
    for (Watched& group : watched) {
      const uint32_t version = group.object->PoseVersion();
      if (group.reconciled == version) continue;
      group.reconciled = version;
      for (const PlacedShape* shape : std::span(stills).subspan(group.first, group.count)) {
        scratchSlots.push_back(shape->order);
      }
    }
    // Solids are asked one by one, since a change of layer, size or trigger flag does not show in
    // the pose version.
    for (const size_t index : solidStills) {
      if (!IsSettled(*slots[index])) scratchSlots.push_back(index);
    }
    // Movers are already in order, so sorting is needed only if something joined them. A moved
    // solid can come in twice, through its group and through solidStills: movers 1 and 4 with 2, 6
    // and 6 become 1, 2, 4, 6.
    if (scratchSlots.size() > moverCount) {
      std::ranges::sort(scratchSlots);
      const auto repeated = std::ranges::unique(scratchSlots);
      scratchSlots.erase(repeated.begin(), repeated.end());
    }
    for (const size_t index : scratchSlots) {
      if (ReconcileSlot(*slots[index])) haveObstaclesChanged = true;
    }
  }

  if (haveObstaclesChanged) {
    obstacles.clear();
    for (const auto& slot : slots) {
      if (slot->obstacle) obstacles.push_back(slot.get());
    }
  }
  // Parts come before joints: a rebuild lets go of the body's joints, and the next loop takes hold
  // of them again.
  for (const auto& body : bodies) ReconcileParts(*body);
  for (const auto& link : joints) ReconcileJoint(*link);
  hasMembershipChanged = false;
}

bool PhysicsWorld::ReconcileSlot(Slot& slot) {
  PlacedShape& placed = slot.placed;
  // Taken before Refresh, to tell afterwards whether the index of still shapes holds an outdated
  // box.
  const bool wasIndexed = slot.wasStill && placed.Shape();
  const Bounds bounds = placed.WorldBounds();
  placed.Refresh();
  const bool hasObstacleChanged = ReconcileObstacle(slot);

  const Collider& collider = placed.collider;
  // These values are what IsSettled compares with next time, so whatever it checks has to be noted
  // here.
  slot.poseVersion = collider.Object().PoseVersion();
  slot.wasTrigger = collider.isTrigger;
  slot.wasRail = collider.isRail;
  slot.wasStill = IsStill(placed);
  const bool isIndexed = slot.wasStill && placed.Shape();
  if (isIndexed != wasIndexed || (isIndexed && placed.WorldBounds() != bounds)) isIndexStale = true;
  return hasObstacleChanged;
}

void PhysicsWorld::ListMembers() {
  movers.clear();
  stills.clear();
  watched.clear();
  solidStills.clear();
  for (size_t index = 0; index < shapes.size(); ++index) {
    PlacedShape& shape = *shapes[index];
    shape.order = index;
    if (!IsStill(shape)) {
      movers.push_back(&shape);
      continue;
    }
    if (!shape.collider.isTrigger) solidStills.push_back(index);
    const SceneObject* object = &shape.collider.Object();
    if (watched.empty() || watched.back().object != object) {
      // Neighbouring stills on one object share a group, so one version check covers them all.
      // Three on one object and two on the next give first 0, count 3 and first 3, count 2.
      watched.push_back({object, object->PoseVersion(), std::nullopt, stills.size(), 0});
    }
    ++watched.back().count;
    stills.push_back(&shape);
  }
  isIndexStale = true;
}

bool PhysicsWorld::IsSettled(const Slot& slot) const {
  const PlacedShape& placed = slot.placed;
  const Collider& collider = placed.collider;
  const SceneObject& object = collider.Object();
  // The layer matters only with an obstacle, which holds a copy of it.
  return slot.wasStill && IsStill(placed) && slot.poseVersion == object.PoseVersion() &&
         slot.wasTrigger == collider.isTrigger && slot.wasRail == collider.isRail &&
         (!slot.obstacle || slot.obstacle->Layer() == object.layer) && placed.IsDescribed();
}

/// Whether it came into Bullet's world or left it.
bool PhysicsWorld::ReconcileObstacle(Slot& slot) {
  PlacedShape& placed = slot.placed;
  const bool hadObstacle = slot.obstacle.has_value();
  // A convex solid on a simulated body becomes part of that body instead. A mesh, or a shape on a
  // kinematic body, stays an obstacle.
  const bool isObstacle = placed.IsSolid() && !(placed.IsConvex() && Lookup(placed.body));
  // An obstacle keeps the shape that it was made with, so a replaced shape calls for a new
  // obstacle.
  bool hasChanged = slot.obstacle && !(isObstacle && slot.obstacle->HasShapeOf(placed));
  if (hasChanged) slot.obstacle.reset();
  if (isObstacle && !slot.obstacle) slot.obstacle.emplace(simulation, placed);
  if (slot.obstacle && slot.obstacle->Follow(placed)) hasChanged = true;
  if (hasChanged) WakeBodiesNear(placed.WorldBounds());
  // Swapping or moving an obstacle wakes the bodies nearby but returns false, since the set of
  // slots with obstacles is the same.
  return hadObstacle != slot.obstacle.has_value();
}

void PhysicsWorld::ReconcileParts(MovingBody& body) {
  scratchParts.clear();
  for (PlacedShape* shape : movers) {
    if (shape->body.Id() == body.component.Id() && shape->IsSolid() && shape->IsConvex()) scratchParts.push_back(shape);
  }
  if (body.IsMadeOf(scratchParts)) return;
  // Rebuilding may shift the centre of mass, from which the constraint's frames are measured, so
  // joints must be made again.
  for (const auto& link : joints) link->LetGoOf(body);
  body.Rebuild(scratchParts);
}

void PhysicsWorld::ReconcileJoint(JointLink& link) {
  if (link.IsHolding()) return;
  MovingBody* parent = Lookup(link.joint.parentBody);
  MovingBody* limb = Lookup(link.joint.Object().Get<RigidBody>());
  // If either side is missing or kinematic, the link stays loose and is tried again at the next
  // Reconcile.
  if (parent && limb) link.Hold(*parent, *limb);
}

MovingBody* PhysicsWorld::Lookup(Handle<RigidBody> body) const {
  // A kinematic body counts as not simulated even while it is still listed in bodies.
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

const ShapeIndex& PhysicsWorld::StillShapes() {
  if (!isIndexStale) return stillIndex;
  // Borrows the buffer that ReconcileParts also fills, so its contents do not last beyond the
  // rebuild of the index.
  scratchParts.clear();
  for (PlacedShape* shape : stills) {
    if (shape->Shape()) scratchParts.push_back(shape);
  }
  stillIndex.Rebuild(scratchParts);
  isIndexStale = false;
  return stillIndex;
}

/// Queries see the still shapes where they stand now, which game code may have moved since the step.
void PhysicsWorld::FollowMovedStills() {
  for (Watched& group : watched) {
    const uint32_t version = group.object->PoseVersion();
    // Queries keep a version of their own. Sharing the one in Reconcile would hide the move from
    // it, and the obstacle would stay behind.
    if (group.queried == version) continue;
    group.queried = version;
    for (PlacedShape* shape : std::span(stills).subspan(group.first, group.count)) {
      const Bounds bounds = shape->WorldBounds();
      const bool hadShape = shape->Shape() != nullptr;
      shape->RefreshIfMoved();
      // The index is only marked here, so that many moved shapes cost a single rebuild in
      // StillShapes.
      if (hadShape != (shape->Shape() != nullptr) || shape->WorldBounds() != bounds) isIndexStale = true;
    }
  }
}
