// The small managers and utilities of the stage, each on its own.

#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "flow/debug_settings.h"
#include "flow/game_constants.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/time_scale_manager.h"
#include "flow/utility/component_cache.h"
#include "flow/utility/trajectory_calculator.h"
#include "flow/utility/transform_utility.h"
#include "flow/water/goal_sphere_system.h"
#include "flow/water/water_level_animation_manager.h"
#include "support/engine_test.h"

namespace {

using StageTest = EngineTest;
using Priority = TimeScaleManager::Priority;

// Writes through a raw pointer after the wait, so the flag must outlive the routine unless the
// routine is stopped first.
Routine SetLater(bool* flag) {
  co_await WaitSeconds(0.1f);
  *flag = true;
}

// The physics step shrinks in both directions: slow motion multiplies it, 0.02 * 0.3 = 0.006,
// while fast forward divides it, 0.02 / 3, so a step never covers more game time than at normal
// speed.
TEST_F(StageTest, TheHighestPriorityOwnsTime) {
  auto& time = Scene::Create("Time").Add<TimeScaleManager>();
  EXPECT_TRUE(time.RequestTimeScale(0.3f, Priority::ProximitySlowMotion));
  EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.006f);

  EXPECT_TRUE(time.StartFastForward(3));
  EXPECT_FALSE(time.RequestTimeScale(0.3f, Priority::ProximitySlowMotion));
  // Releasing a priority that no longer owns time must change nothing, so the fast forward stays
  // at 3.
  time.ReleaseTimeScale(Priority::ProximitySlowMotion);
  EXPECT_EQ(Time::Scale(), 3);
  EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f / 3);

  // Scale and step are global and outlive the manager, so its destruction in the middle of a fast
  // forward has to put both back.
  time.Object().DestroyNow();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(StageTest, ACleanupSweepsStraysByNameAndSparesTheProtected) {
  auto& cleanup = Scene::Create("Cleanup").Add<StageCleanupManager>();
  SceneObject& manager = Scene::Create("SomeManager");
  // Two go by their names and one for lying two levels below a manager, where the manager's
  // protection no longer reaches. The last has a name that matches nothing and goes because it is
  // registered.
  const Handle<SceneObject> doomed[] = {Scene::Create("MyEffect"), Scene::Create("Rock(Clone)"),
                                        manager.AddChild("Group").AddChild("Dust"), Scene::Create("Registered")};
  // The name match is case-sensitive, which spares "effect". Direct children of a manager and of
  // the cleanup object itself are protected, inactive objects are passed over even with a clone's
  // name, and unregistering takes back an earlier registration.
  const Handle<SceneObject> spared[] = {Scene::Create("effect"), manager.AddChild("Dust"),
                                        cleanup.Object().AddChild("Debris"), Scene::Create("Inactive(Clone)"),
                                        Scene::Create("Unregistered")};
  spared[3]->SetActive(false);
  RegisterForCleanup(doomed[3], "Marker");
  RegisterForCleanup(spared[4], "Marker");
  cleanup.UnregisterEffect(spared[4]);

  cleanup.PerformStageCleanup();
  RunFrames();
  // The message is evaluated only on failure, when the object still exists, so reading its name
  // through the handle is valid.
  for (const auto object : doomed) EXPECT_FALSE(object) << object->name;
  for (const auto object : spared) EXPECT_TRUE(object);
}

TEST_F(StageTest, ACleanupStopsRoutinesAndRestoresTimeGravityAndOneListener) {
  auto& cleanup = Scene::Create("Cleanup").Add<StageCleanupManager>();
  auto& first = Scene::Create("First").Add<AudioListener>();
  auto& second = Scene::Create("Second").Add<AudioListener>();
  bool hasRun = false;
  // Registration is what lets the cleanup find the routine. The second that runs afterwards is far
  // longer than its wait of 0.1, so an unset flag means that it was stopped and not merely late.
  RegisterForCleanup(first.StartRoutine(SetLater(&hasRun)), "Step");
  Time::SetScale(0.5f);
  Physics::SetGravity({0, -20, 0});

  cleanup.PerformStageCleanup();
  RunSeconds(1);
  EXPECT_FALSE(hasRun);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
  // One listener has to remain: the one created first keeps its place and the later one is
  // switched off.
  EXPECT_TRUE(first.IsEnabled());
  EXPECT_FALSE(second.IsEnabled());
}

TEST_F(StageTest, TheWaterAnimatesOneRequestAtATime) {
  SceneObject& water = Scene::Create("Water");
  auto& animator = water.Add<WaterLevelAnimationManager>();
  animator.waterObject = water;
  int completions = 0;
  animator.AnimateWaterLevel(0, -10, [&] { completions += 1; });
  // Arrives while the first animation runs and is dropped together with its callback. The
  // callbacks add different amounts, so a total of 1 proves which of them ran.
  animator.AnimateWaterLevel(0, 99, [&] { completions += 10; });
  RunSeconds(0.5f);
  // The motion is eased, not linear: 3t² - 2t³ at t = 0.25 is 0.156, which is 1.56 of the 10
  // units, where a linear move over the same two seconds would be at -2.5.
  EXPECT_NEAR(water.Position().y, -1.56f, 0.05f);
  RunSeconds(1.6f);
  EXPECT_EQ(water.Position().y, -10);
  EXPECT_EQ(completions, 1);

  // With no duration the level and the callback are both settled inside the call, before another
  // frame runs.
  animator.animationDuration = 0;
  animator.AnimateWaterLevel(-10, 5, [&] { completions += 1; });
  EXPECT_EQ(water.Position().y, 5);
  EXPECT_EQ(completions, 2);
}

TEST_F(StageTest, OtherDiversGoalsCountAndCanBeClearedAlone) {
  auto& goals = Scene::Create("Goals").Add<GoalSphereSystem>();
  using Extensions = GoalSphereSystemExtensions;
  goals.CreateGoalSphere({0, 0, 0});
  goals.CreateGoalSphere({10, 0, 0}, /*isFromNPC=*/true);
  goals.CreateGoalSphere({20, 0, 0}, /*isFromNPC=*/true);
  // The two probes bracket the reach of a goal around its centre at 10: a distance of 1.25 is
  // inside and 1.3 is outside.
  EXPECT_TRUE(Extensions::IsPlayerInsideAnyGoalSphere(goals, {11.25f, 0, 0}));
  EXPECT_FALSE(Extensions::IsPlayerInsideAnyGoalSphere(goals, {11.3f, 0, 0}));
  // Both goals of other divers are 5 away from 15, so this also fixes the tie: the one created
  // earlier wins.
  EXPECT_EQ(Extensions::GetNearestNPCGoalSpherePosition(goals, {15, 0, 0}), Vec3(10, 0, 0));
  EXPECT_EQ(Extensions::GetLatestNPCGoalSpherePosition(goals), Vec3(20, 0, 0));

  // Takes away the two goals flagged as NPC and leaves the player's own, after which there is no
  // latest NPC goal to return.
  Extensions::ClearNPCMarkers(goals);
  EXPECT_EQ(goals.GetActiveGoalSpheres().size(), 1);
  EXPECT_FALSE(Extensions::GetLatestNPCGoalSpherePosition(goals));
}

TEST_F(StageTest, LogSwitchesFollowTheDebugSettingsAndAreOnWithoutThem) {
  Assets::Provide("DebugSettings.json", R"({"debugLevel": "Verbose"})");
  const auto settings = GameConstants::GetDebugSettings();
  EXPECT_TRUE(settings->ShouldLog(DebugSettings::DebugLevel::Verbose));
  // System names must match exactly. An unknown one such as "audio" yields a warning and switches
  // nothing, while a known one is confirmed with an info line.
  settings->SetSystemLogEnabled("PHYSICS", false);
  settings->SetSystemLogEnabled("audio", false);
  EXPECT_THAT(Warnings(), testing::ElementsAre("[korvane] 不明なシステム名: audio"));
  EXPECT_THAT(Infos(), testing::ElementsAre("[korvane] PHYSICSシステムのログを無効化しました"));
  EXPECT_FALSE(GameConstants::ENABLE_PHYSICS_LOGS());
  EXPECT_TRUE(GameConstants::ENABLE_EFFECT_LOGS());
  // The general switch overrules the single ones: effects were still on a line earlier and are now
  // silent too.
  settings->SetDebugLogsEnabled(false);
  EXPECT_FALSE(GameConstants::ENABLE_EFFECT_LOGS());

  Relaunch();
  Assets::Provide("DebugSettings.json", std::nullopt);
  // Physics logs were switched off before the relaunch, so their being on again shows that missing
  // settings mean logging.
  EXPECT_TRUE(GameConstants::ENABLE_PHYSICS_LOGS());
}

TEST_F(StageTest, TheTapSolverReachesItsTargetWithinTheSpeedLimits) {
  const auto solve = [](Vec3 target, float maxForce) {
    return TrajectoryCalculator::CalculateVelocityToTarget({0, 10, 0}, target, 45, maxForce, 2);
  };
  // At 45 degrees, falling 10 over a distance of 10 needs v² = 9.81 * 100 / 20 = 49.05, so v is
  // about 7.0 and both components are 4.95.
  EXPECT_THAT(solve({10, 0, 0}, 100), IsNear(Vec3(4.95f, 4.95f, 0), 0.01f));
  // The same shot needs about 7.0, so a limit of 5 shortens the velocity to exactly that length.
  EXPECT_NEAR(Length(solve({10, 0, 0}, 5)), 5, 1e-4f);
  // The target is 20 up and 1 away, too steep for any 45-degree arc. The solver then falls back to
  // a level velocity towards it, with the last argument, 2, as its speed.
  EXPECT_EQ(solve({0, 30, 1}, 100), Vec3(0, 0, 2));
  // Straight above there is no level direction to take, so the result is zero and not a division
  // by a zero length.
  EXPECT_EQ(solve({0, 30, 0}, 100), Vec3());
}

TEST_F(StageTest, TheCacheNoticesADestroyedComponentAndThenLooksAgain) {
  SceneObject& object = Scene::Create("Object");
  ComponentCache<RigidBody> cache;
  object.Add<RigidBody>();
  cache.Get(object)->DestroyNow();
  // Added before the next lookup, so the empty answer that follows comes from the stale entry and
  // not from a lack of components. That lookup also drops the entry, which lets the one after it
  // find the replacement.
  const Handle<RigidBody> replacement = object.Add<RigidBody>();
  EXPECT_FALSE(cache.Get(object));
  EXPECT_EQ(cache.Get(object), replacement);
  object.DestroyNow();
  // The destroyed object's entry is not looked up again, so this sweep is what has to remove it.
  cache.CleanupInvalidEntries();
  EXPECT_EQ(cache.Count(), 0);
}

TEST_F(StageTest, AnExactSearchPrefersDirectChildrenAndAPatternSearchGoesDepthFirst) {
  SceneObject& root = Scene::Create("Root");
  // Added first and one level deeper, so the two searches disagree: the exact one passes it over
  // for the direct child, while the depth-first one meets it before reaching the second branch.
  const Handle<SceneObject> deep = root.AddChild("Arm").AddChild("Hand");
  const Handle<SceneObject> direct = root.AddChild("Hand");
  EXPECT_EQ(TransformUtility::FindDeepChild(root, "Hand"), direct);
  EXPECT_EQ(TransformUtility::FindChildContaining(root, "and"), deep);
  EXPECT_FALSE(TransformUtility::FindChildContaining(root, ""));
}

}  // namespace
