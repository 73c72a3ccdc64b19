#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/joint_link.h"
#include "engine/physics/moving_body.h"
#include "engine/physics/obstacle.h"
#include "engine/physics/shape_index.h"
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
  /// A collider's measures changed: every collider is looked at again before the next step.
  void NoteReshaped() { hasMembershipChanged = true; }
  /// Called whenever a body comes, goes or changes between kinematic and moving.
  void SetMoving(RigidBody& body, bool isMoving);

  /// Null for a body that is not moving.
  const MovingBody* FindMoving(const RigidBody& body);
  /// In the order of their making. Call `RefreshIfMoved` on one before using its geometry.
  std::span<PlacedShape* const> Shapes();
  /// Those of `Shapes` that may lie within `region`, in the same order: all that move, and the still ones whose bounds
  /// meet it. Valid until the next call.
  std::span<PlacedShape* const> ShapesNear(const Bounds& region);

  void Step(Vec3 gravity, float seconds);
  /// Puts the moving bodies' objects between their last two simulated poses: 1 is the latest.
  void Show(float blend);

 private:
  struct Slot {
    explicit Slot(Collider& collider) : placed(collider) {}

    PlacedShape placed;
    std::optional<Obstacle> obstacle;

    // What the collider was like when it was last reconciled: a still one that is so yet needs nothing.
    std::optional<uint32_t> poseVersion;
    bool wasTrigger = false;
    bool wasRail = false;
    bool wasStill = false;  ///< Without a body, and not walking.
  };

  /// An object whose colliders are still, with the poses that the step and the queries last saw it at.
  struct Watched {
    const SceneObject* object;
    std::optional<uint32_t> reconciled;
    std::optional<uint32_t> queried;
    size_t first, count;  ///< In `stills`.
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
  bool IsSettled(const Slot& slot) const;
  /// Whether its obstacle came or went.
  bool ReconcileSlot(Slot& slot);
  bool ReconcileObstacle(Slot& slot);
  void ListMembers();
  void ReconcileParts(MovingBody& body);
  void ReconcileJoint(JointLink& link);
  MovingBody* Lookup(Handle<RigidBody> body) const;
  void WakeBodiesNear(const Bounds& region);
  /// Brings the index of still shapes up to date with them.
  const ShapeIndex& StillShapes();
  void FollowMovedStills();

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
  std::vector<PlacedShape*> movers;  ///< Of `shapes`, those with a body or that walk.
  std::vector<Slot*> obstacles;      ///< Of `slots`, those in Bullet's world, in the same order.
  std::vector<PlacedShape*> stills;  ///< Of `shapes`, the others, each object's together.
  std::vector<Watched> watched;      ///< Their objects.
  std::vector<size_t> solidStills;   ///< Of `slots`, the still ones that are not triggers.
  std::vector<size_t> scratchSlots;
  ShapeIndex stillIndex;
  std::vector<PlacedShape*> nearby;
  std::vector<PlacedShape*> scratchParts;
  Touches touches;

  uint64_t nextTicket = 1;
  bool hasMembershipChanged = false;
  bool isIndexStale = true;
  float moment = 0;  ///< How much of the running step has passed, 0..1.
};
