/*
 * Ties a ragdoll joint to a Bullet constraint between two moving bodies. The anchor is fixed at
 * construction, while the constraint comes and goes with Hold and LetGo, so a link can outlive a
 * rebuild of its bodies and be held again.
 */
#include "engine/physics/joint_link.h"

JointLink::JointLink(btDynamicsWorld& simulation, RagdollJoint& source) : joint(source), world(simulation) {
  if (!joint.parentBody) return;
  const SceneObject& parent = joint.parentBody->Object();
  anchor = Inverse(parent.Rotation()) * (joint.Object().Position() - parent.Position());
}

void JointLink::Hold(MovingBody& parent, MovingBody& limb) {
  // Bullet counts from the centre of mass, but anchor from the object's origin, hence the
  // subtractions.
  constraint.emplace(parent.Simulated(), limb.Simulated(), ToBullet(anchor - parent.LocalCenterOfMass(), Quat()),
                     ToBullet(-limb.LocalCenterOfMass(), Quat()), RO_XYZ);
  // Bullet measures the parent as seen from the limb, so its angles run the other way.
  constraint->setAngularLowerLimit(ToBullet(-joint.maxAngles * kDegToRad));
  // Limits of -10 to 45 degrees become -45 to 10: negated, and therefore swapped.
  constraint->setAngularUpperLimit(ToBullet(-joint.minAngles * kDegToRad));

  // A weak motor that wants to stand still is friction.
  constexpr int kFirstAngle = 3;
  for (int axis = 0; axis < 3; ++axis) {
    // An axis whose limits coincide gets no motor.
    constraint->enableMotor(kFirstAngle + axis, joint.stiffness > 0 && joint.minAngles[axis] < joint.maxAngles[axis]);
    constraint->setMaxMotorForce(kFirstAngle + axis, joint.stiffness);
  }
  world.addConstraint(&*constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
}

void JointLink::LetGoOf(MovingBody& body) {
  const btRigidBody* simulated = &body.Simulated();
  if (constraint && (&constraint->getRigidBodyA() == simulated || &constraint->getRigidBodyB() == simulated)) LetGo();
}

void JointLink::LetGo() {
  if (constraint) world.removeConstraint(&*constraint);
  constraint.reset();
}
