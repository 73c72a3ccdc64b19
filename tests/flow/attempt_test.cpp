// One attempt from the throw to its outcome, and the way into the next.

#include "content/goal/goal_marker.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/store.h"
#include "flow/water/goal_sphere_system.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "services/hypercasual/system_service.h"
#include "support/play_test.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

// Thrower and diver take turns on the stage, and the helpers show whose turn it is, which goal is
// active and what a clear has paid. Stones and divers are replaced between attempts, so tests hold
// them by Handle, which turns false once its object is gone.
class AttemptTest : public PlayTest {
 protected:
  // Table switch that exempts easy stages such as 1 and 2 from ads, so that an outcome there is
  // not held up by one.
  static constexpr std::string_view kNoEarlyAds = "skipAdsOnEasyStages";

  static GoalSphereSystem& Goals() { return *Water().goalSphereSystem; }
  static bool IsThrowerOnStage() { return JumpHumanThrowController::Instance->Object().IsActive(); }
  static int MovieCoins() { return Store::GetInt(ZumoClipManager::KEY_COIN); }
};

TEST_F(AttemptTest, TheThrowHandsOverToADiverWhoFacesTheSameWay) {
  Launch(TestTable{});
  EXPECT_FALSE(Diver().IsActive());
  const Handle<SceneObject> stone = StoneInHand();
  Swipe(kMidScreen, kMidScreen + Vec2{100, 300});
  RunUntilPhase(Phase::StoneInFlight);
  EXPECT_FALSE(IsThrowerOnStage());
  // A swipe of 100 to the right and 300 up becomes 1 to the right and 3 forward, and the diver has
  // to take over that heading.
  EXPECT_THAT(Diver().Forward(), IsNear(Normalized(Vec3{1, 0, 3}), 0.01f));

  ASSERT_TRUE(RunUntil([] { return Goals().HasGoalSphere(); }));
  // The goal appears where the stone came down but at a height of its own. The stone is compared
  // at once, since it is gone 0.6 seconds later.
  EXPECT_THAT(Goal(), IsNear(WithY(stone->Position(), -43.9f), 0.2f));
  RunSeconds(0.6f);
  EXPECT_EQ(TimesPlayed("intoWater"), 1);
  EXPECT_FALSE(stone);
}

TEST_F(AttemptTest, TheGoalGradesTheDive) {
  // The rows build on each other, because every launch continues at the level reached before.
  // Three clears lead from level 1 to 4, and the miss by 6 m stays at 4. The sounds tell a perfect
  // dive, a dive just inside the goal's edge and a failure apart.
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
  for (const auto& dive : cases) {
    SCOPED_TRACE(fmt::format("{} m off, water at {}", dive.error, dive.waterHeight));
    Launch({{kAimed}, dive.waterHeight});
    ThrowStone();
    // Drops what the throw and earlier rows have played, so that the counts below cover this dive
    // alone.
    SoundsPlayed().clear();
    DiveAt(Goal() + kRight * dive.error);
    RunUntilNextAttempt();

    EXPECT_EQ(TimesPlayed(dive.sound), 1);
    EXPECT_EQ(TimesPlayed("complete") + TimesPlayed("complete2") + TimesPlayed("complete3"), 1);
    EXPECT_EQ(Level(), dive.nextLevel);
    EXPECT_FALSE(Goals().HasGoalSphere());
    EXPECT_TRUE(IsThrowerOnStage());
  }
}

TEST_F(AttemptTest, AClearDuringAFailureIsIgnored) {
  Launch({{kNoEarlyAds}});
  ThrowStone();
  // Read while the goal still stands. It is put back by hand once the failure is under way.
  const Vec3 goal = Goal();
  Game().OnGameOver(true);
  Game().OnLevelComplete(true);
  Game().ForceCompleteLevel();
  // Nor may a goal that appears after the failure's cleanup decide anything.
  Goals().CreateGoalSphere(goal);
  Goals().OnPlayerReachedGoal(DiverPart<Collider>());
  RunSeconds(0.3f);
  EXPECT_FALSE(GoalSphereSystem::IsGameResultDecided());

  RunSeconds(5);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(TimesPlayed("complete") + TimesPlayed("complete2"), 0);
  EXPECT_TRUE(Game().CanThrow());
}

TEST_F(AttemptTest, AFailureOrARetryDuringAClearIsIgnored) {
  Launch({{kNoEarlyAds}});
  Game().OnLevelComplete(true);
  // A second notice of the same clear must not advance twice: level 2 is expected at the end, not
  // 3.
  Game().OnLevelComplete(true);
  Game().OnGameOver(false);
  Game().RestartCurrentLevel();
  RunSeconds(2.9f);
  // Shortly before the clear has run its course its screen is still up, so neither the failure nor
  // the retry has cut it short.
  EXPECT_TRUE(UIManager::Instance->IsLevelCompleteUIVisible());
  EXPECT_FALSE(Game().CanThrow());

  RunSeconds(5);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(TimesPlayed("complete3"), 0);
}

TEST_F(AttemptTest, NoNoticeDisturbsARetryThatATapBegan) {
  Launch({{kNoEarlyAds}});
  ThrowStone();
  Game().RestartCurrentLevel();
  Game().OnGameOver(true);
  Game().OnLevelComplete();
  Game().ForceCompleteLevel();
  Goals().OnPlayerReachedGoal(DiverPart<Collider>());
  Goals().OnPlayerReachedPerfectGoal(DiverPart<Collider>());
  EXPECT_FALSE(GoalSphereSystem::IsGameResultDecided());
  RunUntilAttempt();

  // Held to show that none of the notices above was merely postponed. A late reset would replace
  // this stone and empty the handle.
  const Handle<SceneObject> stone = StoneInHand();
  RunSeconds(5);
  EXPECT_TRUE(stone) << "the new attempt was reset once more";
  EXPECT_EQ(TimesPlayed("complete2") + TimesPlayed("complete3"), 0);
}

TEST_F(AttemptTest, AHandOverCannotReachIntoTheNextAttempt) {
  Launch({{kNoEarlyAds}});
  Game().RestartCurrentLevel();
  Water().StartJumpHumanActivation();  // As a wind-up does that ends after the retry's cleanup.
  RunSeconds(2);
  EXPECT_TRUE(IsThrowerOnStage());
  EXPECT_FALSE(Diver().IsActive());
}

TEST_F(AttemptTest, AnotherDiversStoneCannotFailADiveThatReachedTheGoal) {
  Launch(TestTable{});
  ThrowStone();
  Goals().OnPlayerReachedGoal(DiverPart<Collider>());
  // A goal that belongs to another diver appears 20 m away after the player has reached the real
  // one. Entering the water must be judged by the goal already reached.
  Goals().CreateGoalSphere(Goal() + kRight * 20.0f, /*isFromNPC=*/true);
  GoalSphereSystem::NotifyPlayerInWater();
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(AttemptTest, AFailureEndsTheAimAndTheGoalFollowsTheNewDiver) {
  Launch({{kAimed}});
  ThrowStone();
  const Handle<SceneObject> firstDiver = Diver();
  driver->AimAt(Goal());
  ASSERT_TRUE(ParabolicJumpTrajectory::Instance->IsTrajectoryVisible());

  Game().OnGameOver(false);
  RunUntilAttempt();
  EXPECT_FALSE(ParabolicJumpTrajectory::Instance->IsActive());
  EXPECT_FALSE(firstDiver);
  // The old diver is destroyed with the failed attempt, so a reference kept from before would lead
  // nowhere.
  EXPECT_EQ(Goals().playerObject.Get(), &Diver());
}

TEST_F(AttemptTest, WithoutAThrowThereIsNoStoneAndAFlickIntoTheWaterClears) {
  Launch({{"skipThrow"}});
  for (const int level : {1, 2}) {
    // The level read on the second pass is the proof that the first flick cleared.
    EXPECT_EQ(Level(), level);
    EXPECT_FALSE(StoneInHand());
    EXPECT_FALSE(IsThrowerOnStage());
    Swipe(kMidScreen, kMidScreen + Vec2{0, 400});
    RunUntilNextAttempt();
  }
}

TEST_F(AttemptTest, ADiverThatIsResetInPlaceCanWalkFlickAndCrashAgain) {
  Launch({{"skipThrow"}, -44, [](SceneObject& cliff) { AddBlock(cliff, {0, 0, 0}, {200, 2, 200}); }});
  // With no prefab to build a new diver from, the same one has to be reset, so the handle stays
  // valid through both attempts. The second pass finds out whether the crash left anything
  // switched off.
  Water().jumpHumanPrefab = nullptr;
  const Handle<SceneObject> diver = Diver();
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(diver->Position(), IsNear(kStand, 0.1f));
    EXPECT_TRUE(diver->Get<CharacterController>()->IsEnabled());
    Swipe(kMidScreen, kMidScreen + Vec2{0, 400});
    RunUntilPhase(Phase::Ragdoll);
    EXPECT_TRUE(Scene::FindNamed("JumpHumanRagdoll"));
    RunUntilNextAttempt();
  }
}

TEST_F(AttemptTest, WalkingOffTheStandJumpsInEveryAttempt) {
  // With drags on, a long hold does not fire a flick.
  Launch({.switchedOn = {"enableDragJump", kNoEarlyAds}, .stand = StandEdge::WalkOffJump});
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ThrowStone();
    Press(kMidScreen);
    DragTo(kMidScreen + Vec2{0, 400});
    RunUntilNextAttempt();
    // The finger stays down through the whole attempt and into the next one, so it is the walk and
    // not a release that starts the jump.
    Release();
    // The sounds add up over both attempts, hence the comparison with the attempt's number.
    EXPECT_EQ(TimesPlayed("jump"), attempt);
    EXPECT_EQ(TimesPlayed("humanInWater"), attempt);
  }
}

TEST_F(AttemptTest, WalkingOffTheStandOntoLandBelowFails) {
  const auto furnish = [](SceneObject& cliff) {
    AddBlock(cliff, kStand + Vec3(0, -11, 16), {6, 2, 28}).Object().tag = {};  // Ground that no strike is felt on.
  };
  Launch({.switchedOn = {"enableDragJump", kNoEarlyAds}, .furnish = furnish, .stand = StandEdge::WalkOffJump});
  ThrowStone({-30, 0.5f});  // Clear of the ground ahead.
  Press(kMidScreen);
  DragTo(kMidScreen + Vec2{0, 400});
  // The land lies 10 m below the stand. At 5 m the diver is certainly off the edge but has not
  // landed yet.
  ASSERT_TRUE(RunUntil([&] { return Diver().Position().y < kStand.y - 5; }, 10)) << "the diver did not walk off";
  Release();
  EXPECT_EQ(RunUntilResult(), Phase::Failed);
}

TEST_F(AttemptTest, AFailureWaitsForADueAdAndTakesNoThrowMeanwhile) {
  Launch(TestTable{});
  RunSeconds(61);
  const auto service = Game().systemService;
  Game().OnGameOver(false);
  // The ad does not cut into the failure: nothing plays after 1.9 seconds, and it must be up
  // within one more.
  RunSeconds(1.9f);
  EXPECT_FALSE(service->AdPlaying());
  ASSERT_TRUE(RunUntil([service] { return service->AdPlaying(); }, 1));
  EXPECT_FALSE(StoneInHand());
  // However long the ad stays open, no throw is taken. Closing it is what lets the next attempt
  // begin, still on level 1.
  RunSeconds(10);
  EXPECT_FALSE(Game().CanThrow());

  Tap(View().AdCloseButton().value());
  RunUntilAttempt();
  EXPECT_EQ(Level(), 1);
}

TEST_F(AttemptTest, OnlyAClearPaysAMovieCoin) {
  Launch({{"enableZumoClipMode"}});
  Game().OnGameOver(true);
  RunUntilAttempt();
  EXPECT_EQ(MovieCoins(), 0);
  ClearLevel();
  EXPECT_EQ(MovieCoins(), 1);
}

TEST_F(AttemptTest, ARiskyDiveAddsItsBonusToThatClearAlone) {
  // The pillar is 2 m wide and centred 2 m to the right of the stand, so its near side runs 1 m
  // beside the path of the dive.
  const auto addPillar = [](SceneObject& cliff) { AddBlock(cliff, {kStand.x + 2, -20, 10}, {2, 6, 60}); };
  Launch({.switchedOn = {"skipThrow", kAimed, "enableZumoClipMode", "enableRiskyDiveBonus"},
          .waterHeight = -100,
          .furnish = addPillar,
          .values = R"("riskyDiveBonusValue": 3)"});
  DiveAt(WithY(kStand + kForward * 20.0f, -100));
  RunUntilNextAttempt();
  // One coin for the clear and three for the risk. The next clear pays its single coin again,
  // which gives 5.
  EXPECT_EQ(MovieCoins(), 4);
  ClearLevel();
  EXPECT_EQ(MovieCoins(), 5);
}

TEST_F(AttemptTest, EasyStagesDecideAloneWhetherAWinShowsAnAd) {
  Launch({{kNoEarlyAds, "skipAdsOnWin"}});
  // Levels 3 and 4 are not exempt although skipAdsOnWin is on as well, so the switch for easy
  // stages overrules it.
  for (const auto& [level, isExempt] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, true}, {10, true}}) {
    Levels().JumpToLevel(level);
    EXPECT_EQ(Game().ShouldSkipAdOnWin(), isExempt) << level;
    EXPECT_EQ(Game().ShouldSkipAdForCurrentLevel(), isExempt) << level;
  }
}

TEST_F(AttemptTest, AttemptsLeaveNothingBehind) {
  Launch({{kAimed, kNoEarlyAds}});
  const auto miss = [this] {
    ThrowStone();
    DiveAt(Goal() + kRight * 6.0f);
    RunUntilNextAttempt();
    // Gives delayed removals time to finish before the objects are counted.
    RunSeconds(3);
    return Scene::Objects(Inactive::Include).size();
  };
  // The first miss pays for whatever is created once and kept. A miss also stays on its level, so
  // the second round has to end with the same count, inactive objects included.
  const size_t objects = miss();
  EXPECT_EQ(miss(), objects);
}

}  // namespace
