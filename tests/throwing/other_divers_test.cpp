// The computer-controlled divers, as the cliffs place them.

#include "content/figures/figures.h"
#include "content/stones/stones.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "flow/water/goal_sphere_system.h"
#include "support/play_test.h"
#include "throwing/npc_diver_controller.h"

namespace {

// Sets a second, computer-controlled diver beside the player, to show which of its doings count
// for the player's attempt.
class OtherDiversTest : public PlayTest {
 protected:
  static inline const Vec3 kFeet = kStand + kRight * 6.0f;

  static void AddOtherDiver(SceneObject& cliff) {
    // Centred half its height down, so the top is level with the feet. The front edge is 0.4 ahead
    // of them.
    AddBlock(cliff, kFeet + Vec3(0, -0.5f, -1), {2, 1, 2.8f});
    BuildOtherDiver(cliff.AddChild("OtherDiver", kFeet), 1, NpcStoneTemplate());
  }
  static SceneObject& OtherDiver() { return Scene::Find<NPCDiverController>()->Object(); }

  Vec3 AwaitOtherGoal() {
    const auto goal = [] {
      return GoalSphereSystemExtensions::GetLatestNPCGoalSpherePosition(Water().goalSphereSystem);
    };
    // A failure here does not stop the test, but `value` below then throws, which does.
    EXPECT_TRUE(RunUntil([&goal] { return goal().has_value(); }));
    return goal().value();
  }
  void ExpectAttemptToGoOn() {
    // Success means that the wait runs out: the attempt must still be open after the full limit of
    // 20.
    EXPECT_FALSE(RunUntil([this] { return View().IsAttemptOver(); }, 20));
    EXPECT_FALSE(GoalSphereSystem::IsGameResultDecided());
  }
};

TEST_F(OtherDiversTest, OneThrowsAndDivesAfterItsStoneAndItsGoalAlsoJudgesThePlayer) {
  Launch({{kAimed}, -20, AddOtherDiver});
  const Vec3 goal = AwaitOtherGoal();
  // The goal is there while the diver still stands on its block, so the stone went first.
  EXPECT_THAT(OtherDiver().Position(), IsNear(kFeet, 0.01f));

  ASSERT_TRUE(RunUntil([goal] { return OtherDiver().Position().y < goal.y; }));
  const float reach = Length(Horizontal(goal - kFeet));
  // A loose bound, half the length of the throw: for a goal 20 away, the diver may be 10 off.
  EXPECT_THAT(Horizontal(OtherDiver().Position()), IsNear(Horizontal(goal), reach / 2));
  ExpectAttemptToGoOn();

  ThrowStone({.heading = -30});
  // The player's own goal must be well away, or the dive below could succeed through that one
  // instead.
  ASSERT_GT(Distance(Goal(), goal), 6);
  DiveAt(goal);
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(OtherDiversTest, AStoneThatStopsOnALedgeIsNotThePlayersFailure) {
  Launch({.furnish = [](SceneObject& cliff) {
    AddOtherDiver(cliff);
    // The slab's top is at height 1, far above the water, so the stone stops there and makes no
    // goal.
    AddBlock(cliff, {0, 0, 0}, {200, 2, 200});
  }});
  ExpectAttemptToGoOn();
  EXPECT_GT(Scene::FindWithTag(Tag::kNpcRock)->Position().y, 0);
}

TEST_F(OtherDiversTest, ACrashIntoTheCliffAndAKillZoneIsNotThePlayersEither) {
  Launch({{"skipThrow", kAimed}, -44, AddOtherDiver});
  AwaitOtherGoal();
  // Built only once the goal exists, so that the stone has flown freely and the diver alone meets
  // the obstacles.
  SceneObject& obstacles = Scene::Create("Obstacles");
  // The wall stands 3.5 to 4.5 ahead of the feet and reaches from 25 below them to 5 above.
  AddBlock(obstacles, kFeet + Vec3(0, -10, 4), {8, 30, 1});
  // Spans heights -37 to -33, so a falling diver meets it before the water at -44.
  AddZone(obstacles, {0, -35, 0}, {200, 4, 200}, Tag::kKillZone);
  ExpectAttemptToGoOn();
  EXPECT_TRUE(OtherDiver().Get<JumpHumanCliffImpactDetector>()->HasCollided());

  // Clears the way for the player's own dive.
  obstacles.Destroy();
  DiveAt(WithY(kStand + Vec3(-8, 0, 15), -44));
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(OtherDiversTest, EveryOneOnTheShippedCliffsGetsClearOfItsLedge) {
  Launch();
  int diversSeen = 0;
  for (int level = 1; level <= Levels().TotalLevels(); ++level) {
    Levels().JumpToLevel(level);
    ASSERT_TRUE(RunUntil([] { return !Levels().IsLoading(); }));
    if (!Levels().WasCliffPrefabChanged()) continue;  // They dive once.

    for (const auto diver : Scene::FindAll<NPCDiverController>()) {
      const SceneObject& figure = diver->Object();
      // Measured from where the figure is now, since the ledges differ in height.
      const float wellBelow = figure.Position().y - 3;
      EXPECT_TRUE(RunUntil([&] { return figure.Position().y < wellBelow; })) << "level " << level;
      EXPECT_FALSE(figure.Get<JumpHumanCliffImpactDetector>()->HasCollided()) << "level " << level;
      ++diversSeen;
    }
  }
  // Without this the test would pass even if no diver had been found.
  EXPECT_GT(diversSeen, 0);
  // This sound goes with a failed attempt, so no diver may have caused one.
  EXPECT_EQ(TimesPlayed("complete3"), 0);
}

}  // namespace
