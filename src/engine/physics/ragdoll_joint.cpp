/*
 * Puts the joint in the physics world while it is enabled.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

void RagdollJoint::OnEnable() { Physics::World().Add(*this); }

void RagdollJoint::OnDisable() { Physics::World().Remove(*this); }
