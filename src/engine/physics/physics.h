#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/physics/collider.h"

class PhysicsWorld;

/// Whether a query also finds triggers.
enum class Triggers { Include, Ignore };

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The simulation, and questions about what is where. Queries see the objects where they stand at the call.
class Physics : public Subsystem<Physics> {
 public:
  Physics();
  ~Physics();

  static Vec3 Gravity() { return Current().gravity; }
  static void SetGravity(Vec3 acceleration) { Current().gravity = acceleration; }

  /// Whether colliders on two layers block and trigger each other. At first all do.
  static bool LayersCollide(int a, int b) { return !HasLayer(Current().ignoredLayers.at(a), b); }
  static void SetLayersCollide(int a, int b, bool collide);

  /// The nearest hit. A ray ignores a collider that it starts inside.
  static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                                       Triggers triggers = Triggers::Include);
  /// The colliders that a sphere touches, in the order of their making.
  static std::vector<Handle<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                                         Triggers triggers = Triggers::Include);
  static bool IsAnyInSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                            Triggers triggers = Triggers::Include);

  /// For the frame loop: runs the steps that are due, each with its callbacks and contacts.
  void CatchUp();

  /// For the physics components.
  static PhysicsWorld& World() { return *Current().world; }

 private:
  Vec3 gravity{0, -9.81f, 0};
  std::array<LayerMask, kLayerCount> ignoredLayers{};
  std::unique_ptr<PhysicsWorld> world;
};
