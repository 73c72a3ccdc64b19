#pragma once

#include <optional>

#include "engine/physics/moving_body.h"
#include "engine/physics/ragdoll_joint.h"

/// The simulation's side of a live ragdoll joint. It must let go before either body is rebuilt or removed.
class JointLink {
 public:
  /// The joint's place on its parent is taken from where the two stand now.
  JointLink(btDynamicsWorld& simulation, RagdollJoint& source);
  JointLink(const JointLink&) = delete;
  JointLink& operator=(const JointLink&) = delete;
  ~JointLink() { LetGo(); }

  RagdollJoint& joint;

  bool IsHolding() const { return constraint.has_value(); }
  void Hold(MovingBody& parent, MovingBody& limb);
  void LetGoOf(MovingBody& body);

 private:
  void LetGo();

  btDynamicsWorld& world;
  Vec3 anchor;  ///< From the parent's origin, along its axes.
  std::optional<btGeneric6DofSpring2Constraint> constraint;
};
