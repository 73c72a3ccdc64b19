// The components of rocks and throwers, each on its own.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/modelling/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/scene_contract.h"
#include "flow/water/goal_sphere_system.h"
#include "flow/water/water_splash.h"
#include "support/engine_test.h"
#include "throwing/ball_manager.h"
#include "throwing/game_balance_config.h"
#include "throwing/jump_human_throw_controller.h"
#include "throwing/npc_diver_controller.h"
#include "throwing/npc_simple_throw_controller.h"
#include "throwing/rock_visual_indicator.h"

namespace {

using RocksTest = EngineTest;
using State = RockVisualIndicator::RockVisualState;

// The template for both the other diver's throw and the old rocks below. It has just a tag, a body
// and a small collider.
void BuildNpcRock(SceneObject& rock) {
  rock.tag = Tag::kNpcRock;
  rock.Add<RigidBody>();
  rock.Add<SphereCollider>().radius = 0.1f;
}

TEST_F(RocksTest, AnotherDiverThrowsAndDivesAfterItsRock) {
  SceneObject& sea = Scene::Create("Sea");
  auto& trigger = sea.Add<BoxCollider>();
  trigger.isTrigger = true;
  // Ten thick and centred five down, so the water's surface lies at height 0.
  trigger.size = {500, 10, 500};
  trigger.center = {0, -5, 0};
  auto& goals = sea.Add<GoalSphereSystem>();
  sea.Add<WaterSplash>().goalSphereSystem = goals;

  SceneObject& figure = Scene::Build("Figure", [](SceneObject& root) {
    root.SetPosition({0, 30, 0});
    // Keeps the figure at height 30, where it has no ground to stand on, until it dives.
    root.Add<RigidBody>().SetKinematic(true);
    auto& diver = root.Add<NPCDiverController>();
    // Without drag and random spread the dive follows the rock closely enough for the tolerance of
    // 0.5 below.
    diver.rigidBodyDrag = diver.jumpPowerRandomPercent = diver.horizontalRandomAngle = 0;
    auto& thrower = root.Add<NPCSimpleThrowController>();
    thrower.diverController = diver;
    // The figure serves as its own hand, so the test needs no skeleton.
    thrower.handLocator = root;
    thrower.rockPrefab = MakeTemplate("Rock", BuildNpcRock);
  });

  ASSERT_TRUE(RunUntil([&] { return goals.HasGoalSphere(); }));
  const Vec3 goal = GoalSphereSystemExtensions::GetLatestNPCGoalSpherePosition(goals).value();
  EXPECT_GT(goal.z, 10);
  ASSERT_TRUE(RunUntil([&] { return figure.Position().y < 0; }));
  EXPECT_THAT(Horizontal(figure.Position()), IsNear(Horizontal(goal), 0.5f));
  // The other diver has reached the water by now, and that must not settle the player's game.
  EXPECT_FALSE(GoalSphereSystem::IsGameResultDecided());
}

TEST_F(RocksTest, TheThrowerTurnsTheShorterWay) {
  SceneObject& figure = Scene::Create("Thrower");
  figure.Add<Animator>();
  auto& thrower = figure.Add<JumpHumanThrowController>();
  // From 350 to 10 degrees it is 20 by way of 0, but 340 the other way round.
  figure.SetRotation(Euler(0, 350, 0));
  thrower.RotateToThrowDirection(10);
  while (thrower.IsRotating()) {
    // 350 reads as -10 here, so on the shorter way the yaw stays between -10 and 10. The longer
    // way would pass through 180 and fail at once.
    EXPECT_LE(std::abs(Yaw(figure.Forward())), 10.01f);
    RunFrames();
  }
  EXPECT_NEAR(Yaw(figure.Forward()), 10, 0.01f);
  // With a duration of 0 the turn is complete on return, so no frame has to run before the check.
  thrower.RotateToThrowDirection(-90, 0);
  EXPECT_NEAR(Yaw(figure.Forward()), -90, 0.01f);
}

TEST_F(RocksTest, ARockPulsesFadesAndGetsItsOwnLookBack) {
  constexpr Color kOwn{1, 0.5f, 0, 1};
  SceneObject& rock = Scene::Create("Rock");
  const MeshRenderer& renderer = AddMesh(rock, SphereMesh(), Material::Lit(kOwn));
  auto& look = rock.Add<RockVisualIndicator>();
  look.enableVisualEffects = true;

  // A sine of the time in seconds is at its peak here, so the glow is read at its strongest.
  RunSeconds(kPi / 2);
  EXPECT_NEAR(renderer.material->GetColor(Material::kEmissionColor).g, 2, 0.01f);
  look.SetVisualState(State::Old);
  // Long enough for the fade to have settled at its final values.
  RunSeconds(2.5f);
  EXPECT_NEAR(renderer.material->MainColor().a, 0.35f, 0.01f);
  EXPECT_NEAR(renderer.material->MainColor().g, 0.35f, 0.001f);
  look.SetVisualState(State::Inactive);
  RunFrames();
  // Compared without a tolerance: the rock's own color has to come back exactly, not nearly.
  EXPECT_EQ(renderer.material->MainColor(), kOwn);
}

TEST_F(RocksTest, OldRocksAreLimitedFrozenAndInTheEndRemoved) {
  Scene::NameLayer(Layer::kOldRock, "OldRock");
  auto& manager = Scene::Create("Rocks").Add<BallManager>([](BallManager& rocks) {
    rocks.throwableObjects = {MakeTemplate("Rock", BuildNpcRock)};
    rocks.maxOldRockCount = 1;
    rocks.oldRockAutoDeleteTime = 3;
  });
  // Handles turn false once their object is gone, so they can still be asked after the removal.
  const Handle<SceneObject> older = CreateSphere("Older");
  const Handle<SceneObject> newer = CreateSphere("Newer");
  manager.ProcessOldRock(older);
  // With a limit of one, this second rock pushes out the older.
  manager.ProcessOldRock(newer);
  // Still short of the 3 seconds after which a rock is removed, so the older one can only have
  // gone because of the limit. The newer one is still there, but its collider is off.
  RunSeconds(2.1f);
  EXPECT_FALSE(older);
  EXPECT_FALSE(newer->Get<Collider>()->IsEnabled());
  EXPECT_EQ(newer->layer, Layer::kOldRock);
  // Now 3.1 seconds have passed, and the newer rock's own time is up as well.
  RunSeconds(1);
  EXPECT_FALSE(newer);
  EXPECT_EQ(manager.GetOldRockCount(), 0);
}

// The config is a plain value, so this test runs without an engine.
TEST(GameBalanceTest, OldRocksRaiseTheStakes) {
  const GameBalanceConfig balance;
  EXPECT_EQ(balance.CalculateEnemyCount(2, 5), 5);
  EXPECT_EQ(balance.CalculateScore(100, true, 3), 400);
  EXPECT_EQ(balance.CalculateScore(3, true, 0), 54);  // 4.5 rounds to even.
  // Without old rocks the mass stays as it is; two of them lower it from 1 to 0.8.
  EXPECT_EQ(balance.GetNewRockMass(1, 0), 1);
  EXPECT_EQ(balance.GetNewRockMass(1, 2), 0.8f);
}

}  // namespace
