#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/placed_shape.h"
#include "engine/physics/rigid_body.h"

/// The simulation's side of a rigid body, for as long as that is live and not kinematic. The component keeps the
/// velocities between steps; this keeps the poses of the last two.
class MovingBody {
 public:
  MovingBody(btDynamicsWorld& simulation, RigidBody& source);
  MovingBody(const MovingBody&) = delete;
  MovingBody& operator=(const MovingBody&) = delete;
  ~MovingBody();

  RigidBody& component;

  // Shape

  bool IsMadeOf(std::span<PlacedShape* const> solids) const;
  void Rebuild(std::span<PlacedShape* const> solids);
  std::span<PlacedShape* const> Parts() const { return parts; }
  Vec3 LocalCenterOfMass() const { return centerOfMass; }
  Vec3 CenterOfMass() const;
  /// The angular acceleration that a torque gives.
  Vec3 ResponseTo(Vec3 torque) const;

  // The step

  void BeginStep(Vec3 gravity, float seconds);
  void EndStep();
  bool IsAwake() const { return body.isActive(); }
  void Wake() { body.activate(); }
  btRigidBody& Simulated() { return body; }
  Probe SimulatedPart(size_t index) const;

  // The scene object. With bodies inside bodies, each of these must be done for all before the next, parents first.

  void AdoptOutsideMoves();
  /// Puts the object between the last two simulated poses: 1 is the latest.
  void Show(float blend);
  int Depth() const;

 private:
  struct Stance {
    Vec3 position;
    Quat rotation;

    bool operator==(const Stance&) const = default;
  };

  Stance ObjectStance() const { return {component.Object().Position(), component.Object().Rotation()}; }
  btCollisionShape& SimplestShape();
  void PlaceSimulated();
  void ApplyMass();
  bool IsDisturbed() const;

  btDynamicsWorld& world;
  std::vector<PlacedShape*> parts;
  std::vector<std::shared_ptr<btCollisionShape>> partShapes;
  btCompoundShape compound{/*enableDynamicAabbTree=*/false};
  btRigidBody body;
  Vec3 centerOfMass;  ///< From the object's origin, along its axes.
  Vec3 inertiaPerKilogram{1};
  Stance previous, latest;
  Stance asked, shown;  ///< What the object was last given, and what rounding made of that.
  bool hadGravity = false;
};
