/*
 * Checks what follows when a diver strikes something: the ragdoll takes over, swipes push it, and
 * a tap retries or hurries depending on the table. The fixture's obstacles leave the left side
 * open, so the choice between two targets decides whether a dive crashes. Most tests launch a
 * table, crash or dive, and then follow the phase until the result or the next attempt. Others let
 * the body hit the seabed after the water has already decided the attempt, where a tap must not
 * disturb that result. The last group dives close past a pillar and checks the bonus count and the
 * slowed clock.
 */
#include "diver/cliff_proximity_slow_motion.h"
#include "diver/diver_test.h"
#include "diver/jump_human_controller.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "diver/ragdoll/jump_human_ragdoll_swipe_controller.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "flow/game_manager.h"
#include "flow/water/water_splash.h"
#include "interface/audio_toggle_button.h"
#include "interface/ui_manager.h"

namespace {

using testing::Contains;
using testing::Not;

/// Levels without a throw, with open water to the left and something in the way to the right.
class CliffStrikeTest : public DiverTest {
 protected:
  // Against the wall or the shelf, a dive to x = -12 stays clear and one to x = 15 has to cross
  // the obstacle.
  static inline const Vec3 kOpenWater{-12, -44, 15};
  static inline const Vec3 kBlockedWater{15, -44, 15};

  // The shelf spans x from 2 to 58 with its top at 0, so it catches the body well above the water.
  static void AddShelf(SceneObject& cliff) { AddBlock(cliff, {30, -1, 20}, {56, 2, 60}); }
  // The wall spans x from 7 to 9 and y from -30 to 30. It stops a dive to the right, but the body
  // can then drop into the water.
  static void AddWall(SceneObject& cliff) { AddBlock(cliff, {8, 0, 10}, {2, 60, 60}); }
  // The top of the seabed is at -55, 11 m under water at -44, so the body touches it only after
  // the water has been reached.
  static void AddSeabed(SceneObject& cliff) { AddBlock(cliff, {0, -56, 0}, {90, 2, 90}); }

  void Crash() {
    DiveAt(kBlockedWater);
    RunUntilPhase(Phase::Ragdoll);
    RunFrames(3);
  }

  // The hips are looked up on each call, because the next attempt may have another diver with
  // another ragdoll.
  SceneObject& Hips() const {
    return *DiverPart<JumpHumanCliffImpactDetector>().ragdollObject->FindDescendant("rig1_Hips");
  }
};

TEST_F(CliffStrikeTest, TheRagdollTakesOverAndFailsWhenItComesToRest) {
  Launch({{"skipThrow", kAimed}, -44, AddShelf});
  // Listening has to start before the dive. LevelOf gives 0 for a sound it has never seen start,
  // so the check on the fall sound would otherwise prove nothing.
  ListenToSounds();
  Crash();
  EXPECT_THAT(SoundsPlayed(), Contains("humanCollision"));
  EXPECT_EQ(LevelOf("fall"), 0);
  EXPECT_TRUE(Hips().IsActive());

  RunSeconds(1);
  EXPECT_LT(Distance(Camera::Main()->Object().Position(), Hips().Position()), 7);
  EXPECT_EQ(RunUntilResult(), Phase::Failed);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("humanInWater")));
}

TEST_F(CliffStrikeTest, ARagdollPushedToAndFroWithoutPauseFailsWhereItLies) {
  // A notch in the rock, walled about, that holds the body wherever it is pushed.
  constexpr Vec3 kNotch{0.2f, 0, 5};
  const auto furnish = [kNotch](SceneObject& cliff) {
    // The floor's top is level with the notch's own height. The walls are 1 thick around 2.5,
    // which leaves a space 4 wide and 2 deep.
    AddBlock(cliff, kNotch + kDown, {5, 2, 5});
    for (const float side : {-2.5f, 2.5f}) {
      AddBlock(cliff, kNotch + Vec3(side, 1, 0), {1, 2, 5});
      AddBlock(cliff, kNotch + Vec3(0, 1, side), {5, 2, 1});
    }
  };
  Launch({{"skipThrow"}, -44, furnish});
  std::optional<Phase> result;
  float farthest = 0;
  // The result is caught in the frame in which it falls, since the loop below looks only between
  // two pushes. Nothing more is measured after that.
  driver->afterFrame = [&] {
    if (result) return;
    if (View().IsAttemptOver()) result = CurrentPhase();
    if (CurrentPhase() == Phase::Ragdoll) farthest = std::max(farthest, Distance(Hips().Position(), kNotch));
  };
  DiveAt(kNotch);
  RunUntilPhase(Phase::Ragdoll);

  // Never slow for long, and never far from where it came down.
  const double pushedSince = Time::Now();
  // The direction changes with each push, so the body keeps moving without getting anywhere. The
  // limit of 10 seconds ends the loop if no failure comes.
  for (float way = -1; !result && Time::Since(pushedSince) < 10; way = -way) {
    driver->Press(kFinger);
    driver->MoveTo(kFinger + Vec2(300 * way, 0), 3);
    driver->Release();
    driver->RunSeconds(0.07f);
  }
  ASSERT_TRUE(result) << "the body is still pushed about";
  EXPECT_EQ(*result, Phase::Failed);
  EXPECT_LT(Time::Since(pushedSince), 5);
  EXPECT_LT(farthest, 3);
}

TEST_F(CliffStrikeTest, WithoutAThrowTheWaterClearsUnlessTheCliffWasStruck) {
  Launch({{"skipThrow", kAimed}, -44, AddWall});
  Crash();
  EXPECT_EQ(RunUntilResult(), Phase::Failed);
  // Running on to the next attempt gives the body time to drop from the wall into the water. The
  // attempt has failed even though the water was reached.
  RunUntilNextAttempt();
  EXPECT_THAT(SoundsPlayed(), Contains("humanInWater"));

  DiveAt(kOpenWater);
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(CliffStrikeTest, SwipesPushTheRagdoll) {
  const auto driftAfter = [this](Vec2 swipe) {
    Launch({{"skipThrow"}, -44, AddWall});
    Crash();
    for (int push = 0; push < 4; ++push) {
      Swipe(kFinger, kFinger + swipe, 0.05f);
      RunSeconds(0.12f);
    }
    return Hips().Position().x;
  };
  // The reference is an almost still upward swipe with no sideways part. Comparing with it takes
  // out the drift that the bounce off the wall gives in both runs.
  const float unsteered = driftAfter({0, 25});
  EXPECT_LT(driftAfter({-400, 0}), unsteered - 0.3f);
}

TEST_F(CliffStrikeTest, ATapRetriesWithEveryNewDiver) {
  Launch({{"skipThrow", kAimed}, -44, AddShelf});
  for (int attempt = 0; attempt < 2; ++attempt) {
    Crash();
    Press(kFinger);
    // The restart begins with the press, so it is checked before the finger is lifted.
    EXPECT_TRUE(GameManager::Instance->IsRestarting());
    Release();
    ASSERT_TRUE(driver->AwaitAttempt());
  }
  EXPECT_THAT(SoundsPlayed(), Not(Contains("complete3")));
}

TEST_F(CliffStrikeTest, APressOnAButtonWhileTheRagdollIsOutIsForTheButtonAlone) {
  Launch({{"skipThrow", kAimed}, -44, AddShelf});
  Crash();
  Tap(UiRect::ScreenRectOf(UIManager::Instance->audioToggleButton->Object()).Center());
  RunFrames(2);
  EXPECT_FALSE(Game().IsRestarting());
  EXPECT_TRUE(Hips().IsActive());

  // The same ragdoll does answer a press beside the button, which shows that the tap before was
  // kept from it and not merely ignored.
  Press(kFinger);
  EXPECT_TRUE(Game().IsRestarting());
  Release();
}

TEST_F(CliffStrikeTest, TapsToggleFastForwardWhereTheTableSaysSo) {
  Launch({{"skipThrow", kAimed, "failedFastForward"}, -44, AddWall});
  Crash();
  // The row ends at 3, so the return to 1 at the next attempt is a real change.
  for (const float scale : {3.0f, 1.0f, 3.0f}) {
    Tap(kFinger);
    EXPECT_EQ(Time::Scale(), scale);
  }
  RunUntilNextAttempt();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CliffStrikeTest, EachAttemptBeginsWithFastForwardOff) {
  Launch({{"skipThrow", kAimed, "failedFastForward"}, -44, AddWall});
  Water().jumpHumanPrefab = nullptr;  // A diver reset in place keeps its tap reset from one level to the next.
  Crash();
  Tap(kFinger);
  ASSERT_EQ(Time::Scale(), 3);
  GameManager::Instance->OnLevelComplete();  // As the goal does for a ragdoll that tumbles into it.
  RunUntilNextAttempt();
  ASSERT_EQ(Level(), 2);

  // If the toggle had stayed on from the last level, this first tap would switch it off and leave
  // the scale at 1.
  Crash();
  Tap(kFinger);
  EXPECT_EQ(Time::Scale(), 3) << "the first tap hurries";
}

TEST_F(CliffStrikeTest, ATapOnARagdollAfterTheClearNeitherRetriesNorHurries) {
  for (const bool hurries : {false, true}) {
    Launch({{"skipThrow", kAimed, hurries ? "failedFastForward" : kAimed}, -44, AddSeabed});
    const int level = Level();
    DiveAt(kOpenWater);
    ASSERT_EQ(RunUntilResult(), Phase::Cleared);
    // The clear comes at the surface and the strike on the seabed later, so the ragdoll appears in
    // an attempt that is already won.
    ASSERT_TRUE(RunUntil([&] { return DiverPart<JumpHumanCliffImpactDetector>().HasCollided(); }, 2));
    EXPECT_THAT(SoundsPlayed(), Not(Contains("humanCollision"))) << "a strike under water is silent";

    Tap(kFinger);
    RunSeconds(0.2f);
    EXPECT_TRUE(Hips().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    RunUntilNextAttempt();
    // One level further shows that the win was kept, as a retry would have stayed on the same
    // level.
    EXPECT_EQ(Level(), level + 1);
  }
}

TEST_F(CliffStrikeTest, ATapOnARagdollAfterAMissDoesNotCutIntoTheNextAttempt) {
  Launch({{kAimed, "skipAdsOnEasyStages"}, -44, AddSeabed});
  // The stone flies 20 degrees to the side, away from the open water that is dived into, so the
  // water gives a failure.
  ThrowStone({.heading = 20});
  DiveAt(kOpenWater);
  ASSERT_EQ(RunUntilResult(), Phase::Failed);
  ASSERT_TRUE(RunUntil([&] { return DiverPart<JumpHumanCliffImpactDetector>().HasCollided(); }, 1));

  Tap(kFinger);
  ASSERT_TRUE(driver->AwaitAttempt());
  EXPECT_FALSE(RunUntil([] { return GameManager::Instance->IsRestarting(); }, 2));
}

TEST_F(CliffStrikeTest, ATapWhileAMissIsJudgedRetriesAtOnceAndOnlyOnce) {
  // Under the second rule the failure would go on to its ad break.
  for (const std::string_view adRule : {"skipAdsOnEasyStages", "skipAdsOnWin"}) {
    Launch({{kAimed, adRule}, -44, AddSeabed});
    // The longer delay leaves time for the press before the failure goes on by itself.
    Game().waterLandingFailedDelay = 3;
    ThrowStone({.heading = 20});
    DiveAt(kOpenWater);
    ASSERT_EQ(RunUntilResult(), Phase::Failed);
    ASSERT_TRUE(RunUntil([&] { return DiverPart<JumpHumanCliffImpactDetector>().HasCollided(); }, 1));

    Press(kFinger);
    EXPECT_TRUE(Game().IsRestarting());
    Release();
    ASSERT_TRUE(driver->AwaitAttempt());
    // Four seconds outlast the delay of three, so a judgement still pending from the old attempt
    // would show up here as a second restart.
    EXPECT_FALSE(RunUntil([] { return GameManager::Instance->IsRestarting(); }, 4)) << "a second retry, " << adRule;
  }
}

TEST_F(CliffStrikeTest, ADiverResetInPlaceCanCrashAgainAndStillFinish) {
  Launch({{"skipThrow", kAimed}, -44, AddWall});
  Scene::Find<WaterSplash>()->jumpHumanPrefab = nullptr;
  // With no prefab to make a new diver from, the same object has to serve throughout, so one
  // handle stays good for all attempts.
  const Handle<SceneObject> diver = Diver();

  for (int attempt = 0; attempt < 2; ++attempt) {
    Crash();
    // On the second round this fails if the ragdoll is still lying where the first crash left it.
    EXPECT_THAT(Hips().Position(), IsNear(diver->Position(), 2));
    Press(kFinger);
    EXPECT_TRUE(GameManager::Instance->IsRestarting()) << "a tap finds the ragdoll of this attempt";
    Release();
    ASSERT_TRUE(driver->AwaitAttempt());
    EXPECT_THAT(diver->Position(), IsNear(kStand, 0.1f));
    EXPECT_TRUE(DiverPart<CharacterController>().IsEnabled());
  }
  // The cliff struck in the earlier attempts must not count against this dive.
  DiveAt(kOpenWater);
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(CliffStrikeTest, AKillZoneFailsTheDiverAndTheRagdollAndEndsTheFlightsSignals) {
  const auto furnish = [](SceneObject& cliff) {
    AddWall(cliff);
    // The zone fills y from -32 to -28 over 200 m each way, above the water at -44. The open dive
    // meets it as a diver and the blocked one as a ragdoll, and neither gets wet.
    AddZone(cliff, {0, -30, 0}, {200, 4, 200}, Tag::kKillZone);
  };
  Launch({{"skipThrow", kAimed, "skipAdsOnEasyStages"}, -44, furnish});
  ListenToSounds();

  for (const Vec3& target : {kOpenWater, kBlockedWater}) {
    DiveAt(target);
    EXPECT_EQ(RunUntilResult(), Phase::Failed);
    RunUntilNextAttempt();
    EXPECT_EQ(LevelOf("fall"), 0);
    EXPECT_FALSE(UIManager::Instance->IsJumpDirectionArrowVisible());
  }
  EXPECT_THAT(SoundsPlayed(), Not(Contains("humanInWater")));
}

TEST_F(CliffStrikeTest, AKillZoneThatTheDivePassesCloseByFailsNothing) {
  const auto furnish = [](SceneObject& cliff) {
    // The zone begins 1 m beside the diver's straight path and is as large as the pillar of the
    // risky dives below. It must react to the body alone.
    AddZone(cliff, {kStand.x + 2, -20, 10}, {2, 6, 60}, Tag::kKillZone);  // Within the risky-dive sensor's reach.
  };
  Launch({{"skipThrow", kAimed}, -100, furnish});
  DiveAt(WithY(kStand + kForward * 20.0f, -100));
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

/// Dives straight out, past a pillar that is just out of the body's reach.
class RiskyDiveTest : public DiverTest {
 protected:
  void DivePastPillar(std::vector<std::string_view> switchedOn) {
    // The list is taken by value, so the two switches that each of these dives needs can be added
    // to it.
    switchedOn.insert(switchedOn.end(), {"skipThrow", kAimed});
    Launch({switchedOn, -100, [](SceneObject& cliff) { AddBlock(cliff, {kStand.x + 2, -20, 10}, {2, 6, 60}); }});
    DiveAt(WithY(kStand + kForward * 20.0f, -100));
    // The pillar spans y from -23 to -17, so at -20 the diver is level with its middle.
    ASSERT_TRUE(RunUntil([&] { return Diver().Position().y < -20; }));
  }

  int Count() const { return DiverPart<CliffProximitySlowMotion>().RiskyDiveBonusCount(); }
};

TEST_F(RiskyDiveTest, CountsOnlyWithBothSwitches) {
  DivePastPillar({"enableRiskyDiveBonus", "enableSlowMotionEffect"});
  EXPECT_EQ(Count(), 0);

  DivePastPillar({"enableRiskyDiveBonus", "enableZumoClipMode"});
  EXPECT_EQ(Count(), 1);
  // The bonus is counted without slowing time, because the slow motion has its own switch.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RiskyDiveTest, TimeSlowsForASecondOrUntilTheDiverIsGone) {
  for (const bool isRemoved : {false, true}) {
    DivePastPillar({"enableRiskyDiveBonus", "enableZumoClipMode", "enableSlowMotionEffect"});
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.301f; }, 0.3f));
    if (isRemoved) {
      Diver().DestroyNow();
    } else {
      RunSeconds(0.9f);
      EXPECT_EQ(Count(), 1);
    }
    // For the removed diver no frame runs in between, so its destruction itself has to give the
    // clock back.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
