// One attempt from the throw to its outcome, and the way into the next.

#include "content/cliffs/stand.h"
#include "content/goal/goal_marker.h"
#include "diver/jump_human_cliff_impact_detector.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/parabolic_jump_trajectory.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/store.h"
#include "engine/ui/ui_rect.h"
#include "flow/game_test.h"
#include "flow/water/goal_sphere_system.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "services/hypercasual/system_service.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

class AttemptTest : public GameTest {
 protected:
  AttemptTest() { switches = R"("skipAdsOnEasyStages": true)"; }

  static bool HasStruckCliff() { return Diver().Get<JumpHumanCliffImpactDetector>()->HasCollided(); }
  static Vec3 OutAtSea() { return WithY(kStandPosition + kForward * 10.0f, WaterHeight()); }
};

TEST_F(AttemptTest, TheThrowHandsOverToADiverWhoFacesTheSameWay) {
  Launch();
  EXPECT_FALSE(Diver().IsActive());
  const Handle<SceneObject> stone = Throw({100, 300});
  RunSeconds(Water().jumpHumanActivationDelay + 0.05f);
  EXPECT_FALSE(JumpHumanThrowController::Instance->Object().IsActive());
  EXPECT_TRUE(Diver().IsActive());
  EXPECT_THAT(Diver().Forward(), IsNear(Normalized(Vec3{1, 0, 3}), 0.01f));

  ASSERT_TRUE(RunUntil([] { return Water().goalSphereSystem->HasGoalSphere(); }));
  EXPECT_THAT(Goal(), IsNear(WithY(stone->Position(), -19.9f), 0.2f));
  RunSeconds(0.6f);
  EXPECT_EQ(TimesPlayed("intoWater"), 1);
  EXPECT_FALSE(stone);
}

TEST_F(AttemptTest, TheGoalGradesTheDive) {
  const struct {
    float waterHeight;
    float error;
    const char* sound;
    int nextLevel;
  } cases[] = {
      {0, 0, "complete", 2},
      {-150, 0, "complete", 3},
      {-44, kGoalRadius - 0.2f, "complete2", 4},
      {-44, 6, "complete3", 4},
  };
  switches = R"("skipAdsOnWin": true)";
  for (const auto& dive : cases) {
    SCOPED_TRACE(fmt::format("{} m off, water at {}", dive.error, dive.waterHeight));
    Relaunch();
    levels = {{"A", dive.waterHeight}};
    Launch();
    ThrowAndLand();
    SoundsPlayed().clear();
    DiveAt(Goal() + kRight * dive.error);
    RunUntilNextAttempt();

    EXPECT_EQ(TimesPlayed(dive.sound), 1);
    EXPECT_EQ(TimesPlayed("complete") + TimesPlayed("complete2") + TimesPlayed("complete3"), 1);
    EXPECT_EQ(Game().CurrentLevel(), dive.nextLevel);
    EXPECT_FALSE(Water().goalSphereSystem->HasGoalSphere());
    EXPECT_TRUE(JumpHumanThrowController::Instance->Object().IsActive());
  }
}

TEST_F(AttemptTest, AClearDuringAFailureIsIgnored) {
  Launch();
  ThrowAndLand();
  const Vec3 goal = Goal();
  Game().OnGameOver(true);
  Game().OnLevelComplete(true);
  // Nor may a goal that appears after the failure's cleanup decide anything.
  Water().goalSphereSystem->CreateGoalSphere(goal);
  Water().goalSphereSystem->OnPlayerReachedGoal(*Diver().Get<Collider>());
  RunSeconds(0.3f);
  EXPECT_FALSE(GoalSphereSystem::IsGameResultDecided());

  RunSeconds(5);
  EXPECT_EQ(Game().CurrentLevel(), 1);
  EXPECT_EQ(TimesPlayed("complete"), 0);
  EXPECT_TRUE(Game().CanThrow());
}

TEST_F(AttemptTest, AFailureOrARetryDuringAClearIsIgnored) {
  Launch();
  Game().OnLevelComplete(true);
  Game().OnLevelComplete(true);
  Game().OnGameOver(false);
  Game().RestartCurrentLevel();
  RunSeconds(2.9f);
  EXPECT_TRUE(UIManager::Instance->IsLevelCompleteUIVisible());
  EXPECT_FALSE(Game().CanThrow());

  RunSeconds(5);
  EXPECT_EQ(Game().CurrentLevel(), 2);
  EXPECT_EQ(TimesPlayed("complete3"), 0);
}

TEST_F(AttemptTest, AnotherDiversStoneCannotFailADiveThatReachedTheGoal) {
  Launch();
  ThrowAndLand();
  Water().goalSphereSystem->OnPlayerReachedGoal(*Diver().Get<Collider>());
  Water().goalSphereSystem->CreateGoalSphere(Goal() + kRight * 20.0f, /*isFromNPC=*/true);
  GoalSphereSystem::NotifyPlayerInWater();
  RunUntilNextAttempt();
  EXPECT_EQ(Game().CurrentLevel(), 2);
}

TEST_F(AttemptTest, AFailureEndsTheAimAndTheGoalFollowsTheNewDiver) {
  switches += R"(, "enableParabolicJumpSystem": true)";
  Launch();
  ThrowAndLand();
  const Handle<SceneObject> firstDiver = Diver();
  Press(kMidScreen);
  DragTo(kMidScreen - Vec2{0, 200});
  ASSERT_TRUE(ParabolicJumpTrajectory::Instance->IsTrajectoryVisible());

  Game().OnGameOver(false);
  RunUntilReady();
  EXPECT_FALSE(ParabolicJumpTrajectory::Instance->IsActive());
  EXPECT_FALSE(firstDiver);
  EXPECT_EQ(Water().goalSphereSystem->playerObject.Get(), &Diver());
}

TEST_F(AttemptTest, WithoutAThrowTheWaterClearsUnlessTheCliffWasStruck) {
  switches += R"(, "skipThrow": true)";
  levels = {{"A"}, {"Ledge"}};
  Launch();
  EXPECT_FALSE(StoneInHand());
  Swipe(kMidScreen, kMidScreen + Vec2{0, 400});
  RunUntilNextAttempt();
  ASSERT_EQ(Game().CurrentLevel(), 2);

  DiveAt(OutAtSea());
  ASSERT_TRUE(RunUntil(HasStruckCliff));
  Scene::FindNamed("Ledge")->Destroy();
  RunUntilNextAttempt();
  EXPECT_EQ(Game().CurrentLevel(), 2);
  EXPECT_EQ(TimesPlayed("humanInWater"), 2);
  EXPECT_EQ(TimesPlayed("complete3"), 1);
}

TEST_F(AttemptTest, ADiverThatIsResetInPlaceCanWalkJumpAndCrashAgain) {
  switches += R"(, "skipThrow": true)";
  levels = {{"Ledge"}};
  Launch();
  Water().jumpHumanPrefab = nullptr;
  const Handle<SceneObject> diver = Diver();
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(diver->Position(), IsNear(kStandPosition, 0.1f));
    EXPECT_TRUE(diver->Get<CharacterController>()->IsEnabled());
    Swipe(kMidScreen, kMidScreen + Vec2{0, 400});
    ASSERT_TRUE(RunUntil(HasStruckCliff));
    EXPECT_TRUE(Scene::FindNamed("JumpHumanRagdoll"));
    RunUntilNextAttempt();
  }
}

TEST_F(AttemptTest, WalkingOffTheEdgeJumpsInEveryAttempt) {
  switches += R"(, "enableDragJump": true)";  // So that a long hold does not fire a flick.
  levels = {{"WalkOff"}};
  Launch();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ThrowAndLand();
    Press(kMidScreen);
    DragTo(kMidScreen + Vec2{0, 400});
    RunUntilNextAttempt();
    Release();
    EXPECT_EQ(TimesPlayed("jump"), attempt);
    EXPECT_EQ(TimesPlayed("humanInWater"), attempt);
  }
}

TEST_F(AttemptTest, AFailureWaitsForADueAdAndTakesNoThrowMeanwhile) {
  switches.clear();
  Launch();
  RunSeconds(61);
  const auto service = Game().systemService;
  Game().OnGameOver(false);
  RunSeconds(1.9f);
  EXPECT_FALSE(service->AdPlaying());
  ASSERT_TRUE(RunUntil([service] { return service->AdPlaying(); }, 1));
  EXPECT_FALSE(StoneInHand());
  RunSeconds(10);
  EXPECT_FALSE(Game().CanThrow());

  Tap(UiRect::ScreenRectOf(*Scene::FindNamed("PlayOn")).Center());
  RunUntilReady();
  EXPECT_EQ(Game().CurrentLevel(), 1);
}

TEST_F(AttemptTest, OnlyAClearPaysAMovieCoin) {
  switches += R"(, "enableZumoClipMode": true)";
  Launch();
  Game().OnGameOver(true);
  RunUntilReady();
  EXPECT_EQ(Store::GetInt(ZumoClipManager::KEY_COIN), 0);
  ClearLevel();
  EXPECT_EQ(Store::GetInt(ZumoClipManager::KEY_COIN), 1);
}

TEST_F(AttemptTest, EasyStagesDecideAloneWhetherAWinShowsAnAd) {
  switches += R"(, "skipAdsOnWin": true)";
  Launch();
  for (const auto& [level, isExempt] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, true}, {10, true}}) {
    Levels().JumpToLevel(level);
    EXPECT_EQ(Game().ShouldSkipAdOnWin(), isExempt) << level;
    EXPECT_EQ(Game().ShouldSkipAdForCurrentLevel(), isExempt) << level;
  }
}

TEST_F(AttemptTest, AttemptsLeaveNothingBehind) {
  Launch();
  const auto miss = [this] {
    ThrowAndLand();
    DiveAt(Goal() + kRight * 6.0f);
    RunUntilNextAttempt();
    RunSeconds(3);
    return Scene::Objects(Inactive::Include).size();
  };
  const size_t objects = miss();
  EXPECT_EQ(miss(), objects);
}

}  // namespace
