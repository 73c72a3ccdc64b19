// Moving the world on by one step.

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kSolverPasses = 16;
constexpr int kSolverPassesInShortStep = 8;  ///< With fewer, a ragdoll may never come to rest.
constexpr float kShortStep = 0.01f;          ///< Seconds. Up to this, a step leaves little to correct.
constexpr float kJointCorrection = 0.5f;     ///< Share of a joint's error that one pass takes back.
constexpr float kMinBounceSpeed = 1.5f;      ///< Metres a second; a slower touch does not bounce.
constexpr float kSecondsToFallAsleep = 0.4f;

/// Near an obstacle, a shape moves at most this share of its inner radius at a time, so its middle stays outside.
constexpr float kSafeStride = 0.7f;
constexpr int kMaxStridesPerStep = 64;

const PlacedShape& ShapeOf(const btCollisionObjectWrapper& side) {
  const btCollisionObject& object = *side.getCollisionObject();
  void* placed = object.isStaticObject() ? object.getUserPointer() : side.getCollisionShape()->getUserPointer();
  return *static_cast<const PlacedShape*>(placed);
}

Vec3 VelocityOf(const btCollisionObjectWrapper& side) {
  const btRigidBody* body = btRigidBody::upcast(side.getCollisionObject());
  return body ? FromBullet(body->getLinearVelocity()) : Vec3();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  gContactAddedCallback = &OnContactPoint;
  gDeactivationTime = kSecondsToFallAsleep;
  simulation.setGravity({0, 0, 0});
  simulation.setForceUpdateAllAabbs(false);
  simulation.getDispatchInfo().m_useContinuous = false;

  btContactSolverInfo& solving = simulation.getSolverInfo();
  solving.m_erp = kJointCorrection;
  solving.m_restitutionVelocityThreshold = kMinBounceSpeed;
  solving.m_splitImpulsePenetrationThreshold = 0;  // Pushing bodies apart must not speed them up.
}

void PhysicsWorld::Step(Vec3 gravity, float seconds) {
  Show(1);
  Reconcile();

  for (const auto& body : bodies) body->BeginStep(gravity, seconds);
  Simulate(seconds);
  for (const auto& body : bodies) {
    body->EndStep();
    body->Show(1);
    if (body->IsAwake()) continue;
    for (const PlacedShape* part : body->Parts()) touches.KeepContactsOf(*part);
  }

  // Only those that move have a path: the still ones never follow one.
  for (PlacedShape* shape : movers) {
    if (shape->body && !shape->body->IsKinematic()) shape->FollowPath();
  }
  touches.FindTriggerEntries(movers, StillShapes());
  for (PlacedShape* shape : movers) shape->ForgetPath();
  touches.Deliver();
}

void PhysicsWorld::Show(float blend) {
  for (const auto& body : bodies) body->AdoptOutsideMoves();
  for (const auto& body : bodies) body->Show(blend);
}

/// Bullet sweeps neither compounds nor jointed limbs, so the step is cut into strides wherever something fast is
/// close to something solid. In the open it is one stride.
void PhysicsWorld::Simulate(float seconds) {
  if (std::ranges::none_of(bodies, &MovingBody::IsAwake)) return;
  simulation.getSolverInfo().m_numIterations = seconds <= kShortStep ? kSolverPassesInShortStep : kSolverPasses;
  const float shortest = seconds / kMaxStridesPerStep;
  for (float remaining = seconds; remaining > 0;) {
    float stride = remaining;
    for (const auto& body : bodies) stride = SafeDuration(*body, stride);
    stride = std::max(stride, shortest);
    if (remaining - stride < shortest) stride = remaining;

    moment = 1 - remaining / seconds;
    simulation.stepSimulation(stride, /*maxSubSteps=*/0);
    remaining -= stride;
  }
}

float PhysicsWorld::SafeDuration(MovingBody& body, float seconds) const {
  const Vec3 velocity = FromBullet(body.Simulated().getLinearVelocity());
  const float speed = Length(velocity);
  for (size_t index = 0; index < body.Parts().size(); ++index) {
    const PlacedShape& part = *body.Parts()[index];
    const float safeDistance = part.InnerRadius() * kSafeStride;
    if (speed * seconds <= safeDistance) continue;
    const btSphereShape envelope(part.OuterRadius());
    const Probe probe{envelope, body.SimulatedPart(index).pose};
    const Bounds reach = probe.SweptBounds(velocity * seconds);
    for (const Slot* slot : obstacles) {
      if (speed * seconds <= safeDistance) break;
      if (!Intersect(reach, slot->placed.WorldBounds())) continue;
      if (!Physics::LayersCollide(part.Layer(), slot->placed.Layer())) continue;
      if (const auto hit = slot->placed.Sweep(probe, velocity * seconds)) {
        seconds = std::min(seconds, seconds * hit->fraction + safeDistance / speed);
      }
    }
  }
  return seconds;
}

/// Bullet calls this before it solves the contact, so the velocities are still those of the approach.
bool PhysicsWorld::OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                  const btCollisionObjectWrapper* second, int, int) {
  const PlacedShape& a = ShapeOf(*first);
  const PlacedShape& b = ShapeOf(*second);
  point.m_combinedFriction = (a.collider.friction + b.collider.friction) / 2;
  point.m_combinedRestitution = (a.collider.bounce + b.collider.bounce) / 2;

  PhysicsWorld& world = Physics::World();
  const Touches::Point touch{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                             VelocityOf(*second) - VelocityOf(*first)};
  world.touches.NoteContact(a, b, touch, world.moment);
  return true;
}

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && Physics::LayersCollide(a->getUserIndex(), b->getUserIndex());
}
