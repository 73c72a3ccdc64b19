/*
 * Runs the ragdoll, the thrower and the diver in simulated physics and checks where their bodies
 * end up. DropRagdoll builds and launches a ragdoll, and PositionOf finds a bone by its name in
 * the skeleton. The other figures are made from their templates and driven through their own
 * components.
 */
#include "content/figures/figures.h"

#include "content/figures/person.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics_test.h"
#include "flow/scene_contract.h"
#include "support/allocations.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

class FiguresTest : public PhysicsTest {
 protected:
  static SceneObject& DropRagdoll(Vec3 position, Quat rotation, Vec3 velocity) {
    const auto build = [](SceneObject& root) { BuildRagdoll(root, Look::Player(), Tag::kPlayer, Layer::kDiver); };
    SceneObject& ragdoll = Scene::Build("Ragdoll", build, {position, rotation});
    // Each limb gets the same velocity, so the figure sets off as a whole and the joints are not
    // pulled apart at the start.
    for (const Handle<RigidBody> limb : ragdoll.GetAllInChildren<RigidBody>()) limb->SetVelocity(velocity);
    return ragdoll;
  }

  static Vec3 PositionOf(const SceneObject& figure, Skeleton::Bone bone) {
    return figure.FindDescendant(Skeleton::NameOf(bone))->Position();
  }
};

TEST_F(FiguresTest, ARagdollAtFullSpeedStaysAboveTheLedgeAndComesToRestInOnePiece) {
  AddFloor();
  RandomStream random(3);
  // Read before the loop, which changes the step itself.
  const float baseStep = Time::PhysicsStep();
  for (int trial = 0; trial < 45; ++trial) {
    SCOPED_TRACE(trial);
    Time::SetPhysicsStep(trial < 30 ? baseStep : baseStep / 3);  // As in fast-forward.
    // The sideways part is at most 0.3 of the downward one, so the fall leans by less than 17
    // degrees.
    const Vec3 direction = Normalized(kDown + Horizontal(random.InsideUnitSphere()) * 0.3f);
    SceneObject& ragdoll = DropRagdoll({0, 3, 0}, random.Rotation(), direction * 50.0f);
    const auto limbs = ragdoll.GetAllInChildren<RigidBody>();
    RunSeconds(0.2f);
    ASSERT_TRUE(RunUntil([&] { return limbs.front()->Velocity() == Vec3(); }, 10));

    for (const Handle<RigidBody> limb : limbs) {
      EXPECT_GT(limb->Object().Get<Collider>()->WorldBounds().Center().y, 0.03f) << limb->Object().name;
    }
    EXPECT_NEAR(Distance(PositionOf(ragdoll, Skeleton::kLeftThigh), PositionOf(ragdoll, Skeleton::kLeftShin)), 0.38f,
                0.01f);
    // Clears the place for the next trial, which would otherwise land on this ragdoll.
    ragdoll.DestroyNow();
  }
}

TEST_F(FiguresTest, ARagdollAtFullSpeedEntersATriggerOnceAsThePlayer) {
  const auto& heard = AddZone("Goal", {0, -5, 0}, 0.3f).Object().Add<TouchRecorder>();
  DropRagdoll({}, {}, kDown * 50.0f);
  // At 50 metres a second the zone 5 metres below is reached after about 0.1 seconds.
  RunSeconds(0.5f);
  EXPECT_EQ(std::ranges::count(heard.entries, "rig1_Hips"), 1);
}

TEST_F(FiguresTest, AnIdleThrowerAndATumblingRagdollAllocateNothing) {
  AddFloor();
  Scene::Instantiate(ThrowerTemplate());
  DropRagdoll({0, 60, 0}, Euler(40, 0, 30), {}).GetInChildren<RigidBody>()->SetAngularVelocity({5, 5, 0});
  // A first second lets one-time allocations happen before the counting starts.
  RunSeconds(1);
  EXPECT_EQ(AllocationsDuring([this] { RunSeconds(1); }), 0);
}

TEST_F(FiguresTest, TheThrowLetsGoNearWhereTheFlyingStoneAppears) {
  SceneObject& figure = Scene::Instantiate(ThrowerTemplate());
  const Handle<JumpHumanThrowController> thrower = figure.Get<JumpHumanThrowController>();
  RunFrames(3);
  // Taken before the throw begins, as the place to compare the release with.
  const Vec3 spawn = thrower->GetHandWorldPosition();
  EXPECT_EQ(spawn, thrower->handLocator->Position());

  thrower->PlayThrowAnimation();
  RunSeconds(0.55f);
  EXPECT_LT(thrower->handLocator->Position().z, kStandPosition.z - 0.5f) << "the wind-up";
  // The stone in the hand is hidden at the release, so the locator is measured at that moment.
  ASSERT_TRUE(RunUntil([&] { return !thrower->handRockObject->IsActive(); }));
  EXPECT_THAT(thrower->handLocator->Position(), IsNear(spawn, 0.45f));
}

TEST_F(FiguresTest, ADiveFromAnyHeightMeetsTheWaterHeadFirst) {
  for (const float height : {10.0f, 160.0f}) {
    // Each height starts afresh, without the water and diver of the one before.
    Relaunch();
    // Centred at -5 and 10 high, the box has its surface at y = 0.
    Collider& water = AddBox("Water", {0, -5, 0}, {500, 10, 500});
    water.isTrigger = true;
    water.Object().layer = Layer::kWater;
    SceneObject& diver = Scene::Instantiate(DiverTemplate(), {.position = kUp * height});
    const Handle<RigidBody> body = diver.Get<RigidBody>();
    body->SetKinematic(false);
    body->useGravity = true;
    body->SetVelocity({0, 4, 5});
    diver.Get<Animator>()->SetBool("Jump", true);

    ASSERT_TRUE(RunUntil([&] { return diver.Position().y < 0.5f; }));
    EXPECT_LT(PositionOf(diver, Skeleton::kRightHand).y, PositionOf(diver, Skeleton::kHead).y);
    // Asks for a steep dive: the head must be more than a metre below the foot.
    EXPECT_LT(PositionOf(diver, Skeleton::kHead).y, PositionOf(diver, Skeleton::kRightFoot).y - 1);
  }
}

}  // namespace
