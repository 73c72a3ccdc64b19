/*
 * Checks how rigid bodies move, collide and report their poses. Most tests throw stones or boxes,
 * run frames and compare the result with a value worked out by hand. Physics advances in steps of
 * its own, which need not coincide with frames, so StepWatcher records positions at both.
 */
#include "engine/core/random.h"
#include "engine/physics/physics_test.h"

namespace {

using RigidBodyTest = PhysicsTest;

class StepWatcher : public Component {
 public:
  std::vector<Vec3> atSteps, atFrames;

 protected:
  void OnPhysicsStep() override { atSteps.push_back(Object().Position()); }
  void OnFrame() override { atFrames.push_back(Object().Position()); }
};

TEST_F(RigidBodyTest, FollowsTheDragFormulaFrom160Metres) {
  Vec3 position{0, 160, 0}, velocity{3, 8, 12};
  RigidBody& body = AddStone(position, velocity);
  body.mass = 2;
  body.drag = 0.2f;
  // Its face at x = -0.2 is 0.1 m from the stone's surface at the start. A wall so near must not
  // disturb the flight.
  AddBox("Wall", {-0.7f, 80, 0}, {1, 400, 400});
  const auto& watcher = body.Object().Add<StepWatcher>();
  ASSERT_TRUE(RunUntil([&] { return body.Object().Position().y < -2; }));

  for (const Vec3& simulated : watcher.atSteps) {
    // The first record is the starting position, so the comparison comes before the formula moves
    // on.
    ASSERT_THAT(simulated, IsNear(position, 0.01f));
    // Velocity changes first and the position then uses the new value; the other order would drift
    // away from the simulation. Mass plays no part.
    velocity = (velocity + Physics::Gravity() * 0.02f) / (1 + 0.2f * 0.02f);
    position += velocity * 0.02f;
  }
}

TEST_F(RigidBodyTest, EachForceModeGivesItsVelocity) {
  // For a push of 10 on a mass of 2 and a step of 0.02 s: 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 10
  // / 2 = 5, and 10 itself. The first two act for one step only, though several follow.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                               {ForceMode::Acceleration, 0.2f},
                                               {ForceMode::Impulse, 5},
                                               {ForceMode::VelocityChange, 10}};
  for (const auto& [mode, speed] : cases) {
    RigidBody& body = AddStone({});
    body.mass = 2;
    body.useGravity = false;
    body.AddForce(kForward * 10.0f, mode);
    // All four stones start in the same place and would push each other apart.
    body.Object().Get<Collider>()->SetEnabled(false);
    RunSeconds(0.1f);
    EXPECT_THAT(body.Velocity(), IsNear(kForward * speed, 1e-4f));
  }
}

TEST_F(RigidBodyTest, AnOffCentrePushSpinsItUnlessRotationIsLocked) {
  for (const bool isLocked : {false, true}) {
    auto& body = AddBox("Crate", kRight * (isLocked ? 9.0f : 0), Vec3(1)).Object().Add<RigidBody>();
    body.useGravity = false;
    body.angularDrag = 0;
    body.lockRotation = isLocked;
    body.AddForceAt(kForward, body.Object().Position() - kRight * 0.5f, ForceMode::Impulse);
    RunSeconds(0.25f);
    EXPECT_THAT(body.Velocity(), IsNear(kForward, 1e-4f));
    // The push half a metre off centre gives 0.5 of angular momentum. A 1 m cube of 1 kg has an
    // inertia of 1/6, hence 3 rad/s, or about 43 degrees in 0.25 s.
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * (isLocked ? 0 : 3.0f), 0.01f));
    EXPECT_NEAR(Yaw(body.Object().Forward()), isLocked ? 0 : 40, 5);
  }
}

TEST_F(RigidBodyTest, AKinematicBodyIgnoresPushesAndStillBlocks) {
  auto& body = AddBox("Raft", {}, {4, 1, 4}).Object().Add<RigidBody>();
  body.SetKinematic(true);
  body.SetVelocity(kRight);
  body.AddForce(kRight, ForceMode::Impulse);
  body.AddTorque(kRight, ForceMode::Impulse);
  const RigidBody& stone = AddStone({0, 2, 0});
  RunSeconds(3);
  EXPECT_EQ(body.Object().Position(), Vec3());
  // Half the raft's height plus the stone's radius: 0.5 + 0.1.
  EXPECT_NEAR(stone.Object().Position().y, 0.6f, 0.01f);

  body.Object().Destroy();  // Which must wake the stone.
  RunSeconds(1);
  EXPECT_LT(stone.Object().Position().y, -3);
}

TEST_F(RigidBodyTest, FramesSeeEvenMotionAlsoWhenTheStepChanges) {
  RigidBody& body = AddStone({}, kForward * 6.0f);
  body.useGravity = false;
  auto& watcher = body.Object().Add<StepWatcher>();
  for (const float scale : {1.0f, 0.3f}) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(Time::kBasePhysicsStep * scale);
    // Lets the change of step settle before motion is measured.
    RunFrames(5);
    watcher.atFrames.clear();
    RunFrames(20);
    for (size_t i = 1; i < watcher.atFrames.size(); ++i) {
      // A frame may hold no physics step or more than one, so raw step positions would advance in
      // jerks.
      EXPECT_NEAR(watcher.atFrames[i].z - watcher.atFrames[i - 1].z, 6 * Time::Delta(), 1e-3f);
    }
  }
}

TEST_F(RigidBodyTest, SettingThePoseTeleportsWithoutTouchingWhatLiesBetween) {
  RigidBody& body = AddStone({}, kForward);
  body.useGravity = false;
  const auto& heard = body.Object().Add<TouchRecorder>();
  AddZone("Between", {10, 0, 0}, 3);
  RunFrames(3);
  body.Object().SetPosition({20, 0, 0});
  for (int frame = 0; frame < 60; ++frame) {
    body.Object().SetRotation(Euler(0, static_cast<float>(frame), 0));  // Turning it must not hold it back.
    RunFrames();
  }
  // One second at 1 m/s gives z = 1, counted from the teleport. The zone spans x = 7 to 13, and
  // jumping over it must not count as a touch.
  EXPECT_THAT(body.Object().Position(), IsNear(Vec3(20, 0, 1), 0.03f));
  EXPECT_TRUE(heard.entries.empty());
}

TEST_F(RigidBodyTest, BouncesByTheMeanOfBothSurfaces) {
  AddFloor();
  RigidBody& stone = AddStone({0, 1, 0}, kDown * 20.0f);
  stone.useGravity = false;
  stone.Object().Get<Collider>()->bounce = 0.8f;
  RunSeconds(0.2f);
  // The floor's bounce is 0, so the mean is 0.4, and 0.4 * 20 = 8.
  EXPECT_NEAR(stone.Velocity().y, 8, 0.5f);
}

TEST_F(RigidBodyTest, NothingFastPassesThroughAMesh) {
  // Turned so that the triangles' edges do not run along the axes.
  AddFloor().SetRotation(Euler(0, 30, 0));
  RandomStream random(1);
  for (int trial = 0; trial < 200; ++trial) {
    // The sideways part is at most as long as the downward one, so no path is flatter than 45
    // degrees.
    const Vec3 direction = Normalized(kDown + Horizontal(random.InsideUnitSphere()));
    // At 50 m/s a step of 0.02 s covers 1 m, ten times the stone's radius, and the floor has no
    // thickness to catch it.
    RigidBody& body = AddStone({0, random.Range(2.0f, 3.0f), 0}, direction * 50.0f);
    body.Object().SetRotation(random.Rotation());
    if (trial % 2 == 1) {
      auto& capsule = body.Object().Add<CapsuleCollider>();
      capsule.center = {0, 0.8f, 0};
      capsule.radius = 0.25f;
      capsule.height = 1.6f;
    }
    RunSeconds(0.3f);
    ASSERT_GT(body.Object().Position().y, 0) << "trial " << trial;
    body.Object().DestroyNow();
  }
}

TEST_F(RigidBodyTest, TwoRunsAgreeExactly) {
  const auto run = [this] {
    // Each run needs a fresh engine, so that the random draws repeat as well.
    Relaunch();
    AddFloor().SetRotation(Euler(10, 0, 5));
    std::vector<Handle<SceneObject>> stones(20);
    // Twenty stones crowded into half a metre collide at once, so a change in the order of
    // contacts would show.
    for (auto& stone : stones) stone = AddStone(kUp + Random::InsideUnitSphere() * 0.5f).Object();
    RunSeconds(3);
    std::vector<Vec3> positions;
    positions.reserve(stones.size());
    for (const auto stone : stones) positions.push_back(stone->Position());
    return positions;
  };
  const std::vector<Vec3> first = run();
  // Compared without tolerance, since the smallest difference would mean the runs had parted.
  EXPECT_EQ(run(), first);
}

}  // namespace
