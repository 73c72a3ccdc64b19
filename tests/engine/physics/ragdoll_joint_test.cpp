/*
 * Pushes a jointed limb against its limits, one axis at a time, and checks both its angle and its
 * anchor.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/physics_test.h"

namespace {

using RagdollJointTest = PhysicsTest;

TEST_F(RagdollJointTest, ALimbStaysPinnedAndTurnsNoFurtherThanItsLimits) {
  Physics::SetGravity({});
  RigidBody& trunk = AddStone({});
  // Heavy and unable to turn, the trunk gives the limb a nearly fixed hold.
  trunk.mass = 1000;
  trunk.lockRotation = true;
  SceneObject& limb = trunk.Object().AddChild("Limb", {0, -0.2f, 0});
  limb.Add<BoxCollider>().center = {0, -0.5f, 0};
  auto& body = limb.Add<RigidBody>();
  body.angularDrag = 3;

  for (int axis = 0; axis < 3; ++axis) {
    Vec3 direction;
    direction[axis] = 1;
    auto& joint = limb.Add<RagdollJoint>([&](RagdollJoint& made) {
      made.parentBody = trunk;
      // The other two axes get 0 for both limits, so they are locked.
      made.minAngles = direction * -10.0f;
      made.maxAngles = direction * 60.0f;
    });
    for (const float angle : {60.0f, -10.0f}) {
      for (int frame = 0; frame < 120; ++frame) {
        body.AddTorque(direction * std::copysign(20.0f, angle), ForceMode::Acceleration);
        RunFrames();
      }
      EXPECT_LT(Angle(limb.LocalRotation(), Euler(direction * angle)), 2) << "axis " << axis << " to " << angle;
      EXPECT_THAT(limb.LocalPosition(), IsNear(Vec3(0, -0.2f, 0), 0.01f));
    }
    // The old joint must be gone at once, or it would hold the limb together with the next one.
    // The pose is reset so that each axis starts unturned.
    joint.DestroyNow();
    limb.SetLocalPose({0, -0.2f, 0}, {});
  }
}

}  // namespace
