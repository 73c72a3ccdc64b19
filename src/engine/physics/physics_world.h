#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/joint_link.h"
#include "engine/physics/moving_body.h"
#include "engine/physics/obstacle.h"
#include "engine/physics/touches.h"

/// Everything that is live in the simulation. Bullet resolves contacts and joints; gravity, drag, fast motion and
/// triggers are handled here. Game code never runs while Bullet does, so anything may come and go at any call.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RagdollJoint& joint);
  void Remove(RagdollJoint& joint);
  /// Called whenever a body comes, goes or changes between kinematic and moving.
  void SetMoving(RigidBody& body, bool isMoving);

  /// Null for a body that is not moving.
  const MovingBody* FindMoving(const RigidBody& body);
  /// In the order of their making. Call `RefreshIfMoved` on one before using its geometry.
  std::span<PlacedShape* const> Shapes();

  void Step(Vec3 gravity, float seconds);
  /// Puts the moving bodies' objects between their last two simulated poses: 1 is the latest.
  void Show(float blend);

 private:
  struct Slot {
    explicit Slot(Collider& collider) : placed(collider) {}

    PlacedShape placed;
    std::optional<Obstacle> obstacle;
  };

  /// Applies the layer matrix. A collision object's user index is its layer.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  /// Does not look ahead: only Bullet's own damping and continuous collision would need that.
  struct Simulation : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void predictUnconstraintMotion(btScalar /*seconds*/) override {}
    void createPredictiveContacts(btScalar /*seconds*/) override {}
  };

  // Keeping Bullet's world like the scene
  void Reconcile();
  void ReconcileObstacle(Slot& slot);
  void ReconcileParts(MovingBody& body);
  void ReconcileJoint(JointLink& link);
  MovingBody* Lookup(Handle<RigidBody> body) const;
  void WakeBodiesNear(const Bounds& region);

  // The step
  void Simulate(float seconds);
  float SafeDuration(MovingBody& body, float seconds) const;
  /// The default pools take 7 MB, for thousands of touching pairs. One that runs out falls back on the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
  }
  static bool OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int);

  btDefaultCollisionConfiguration configuration{SmallPools()};
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  Simulation simulation{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<Slot>> slots;
  std::vector<PlacedShape*> shapes;                 ///< Those of `slots`, in the same order.
  std::vector<std::unique_ptr<MovingBody>> bodies;  ///< Parents first.
  std::vector<std::unique_ptr<JointLink>> joints;
  std::vector<PlacedShape*> scratchParts;
  Touches touches;

  uint64_t nextTicket = 1;
  bool hasMembershipChanged = false;
  float moment = 0;  ///< How much of the running step has passed, 0..1.
};
