/*
 * Checks the launches made by swipes, drags, holds and taps, and then what a finger can do during
 * the flight. The fixture takes out the random spread and the walking, so that velocities can be
 * compared with exact numbers. Tests of the flight launch over deep water to have time for several
 * gestures before the splash. The rest cover the wind sound, the braking under water, and flights
 * with zero durations or a stopped clock.
 */
#include "diver/diver_test.h"
#include "diver/jump_direction_arrow.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_human_stuck_detector.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "flow/game_sound.h"
#include "flow/utility/trajectory_calculator.h"
#include "interface/ui_manager.h"
#include "services/sound/sound_manager.h"

namespace {

using testing::Contains;

class SwipeJumpTest : public DiverTest {
 protected:
  /// Without the random spread and the walking, so that a launch can be told exactly.
  void ReadySteadyDiver(const TestTable& table) {
    // The diver is readied first, because the two settings belong to the parts of the diver that
    // the launch provides.
    ReadyDiver(table);
    Jumper().jumpForceVariation = 0;
    DiverPart<JumpHumanController>().touchSensitivity = 0;
  }

  void FlickOutToSea() {
    Swipe(kFinger, kFinger + Vec2(0, 400));
    AwaitTakeOff();
  }
};

TEST_F(SwipeJumpTest, TheGestureAndTheWaterDecideTheLaunch) {
  struct Case {
    const char* what;
    TestTable table;
    Vec2 swipe;
    float seconds;
    Vec3 velocity;
  };
  const TestTable drags{{"enableDragJump"}};
  // The first two swipes both run at 5000 px/s and give 12 along their direction and 8 up. Over
  // the higher water both parts shrink to three quarters, 6 and 9. A drag lasting 0.4 s still
  // counts as a flick, while one of 0.6 s is scaled by its length: 8 up and 5 out times 20/13 are
  // 12.31 and 7.69.
  const Case cases[] = {
      {"a fast flick", {}, {0, 1000}, 0.2f, {0, 8, 12}},
      {"a flick to the right", {}, {500, 0}, 0.1f, {12, 8, 0}},
      {"a flick over higher water", {.waterHeight = -19.5f}, {0, 1000}, 0.2f, {0, 6, 9}},
      {"a hold that fires by itself", {}, {0, 1}, 0.55f, {0, 8, 3}},
      {"a swipe too quick for a drag", drags, {0, 1400}, 0.4f, {0, 8, 12}},
      {"a drag of half the screen", drags, {0, 1200}, 0.6f, Vec3(0, 8, 5) * (20.0f / 13)},
  };
  for (const Case& c : cases) {
    ReadySteadyDiver(c.table);
    Swipe(kFinger, kFinger + c.swipe, c.seconds);
    EXPECT_THAT(AwaitTakeOff(), IsNear(c.velocity, 0.05f)) << c.what;
  }
}

TEST_F(SwipeJumpTest, ATouchWithoutASwipeOnlyShowsTheGuide) {
  ReadyDiver({});
  Swipe(kFinger, kFinger + Vec2(0, 19));
  RunSeconds(0.5f);

  EXPECT_EQ(CurrentPhase(), Phase::ReadyToDive);
  EXPECT_TRUE(UIManager::Instance->IsSwipeGuideVisible());
}

TEST_F(SwipeJumpTest, ATapJumpsTowardTheTappedWaterAndIsNotWatchedForSticking) {
  ReadyDiver({{"enableTapJump"}}, {.heading = 15});
  // The expected velocity is solved before the tap, while the diver still stands at the point from
  // which the jump starts.
  const Vec3 solved = TrajectoryCalculator::CalculateVelocityToTarget(Diver().Position(), Goal(), 45, 100, 1);
  Tap(Vec2(Camera::Main()->WorldToScreen(Goal())));

  EXPECT_THAT(AwaitTakeOff(), IsNear(solved, 0.1f));
  RunSeconds(1.5f);
  EXPECT_FALSE(DiverPart<JumpHumanStuckDetector>().IsMonitoring());
}

TEST_F(SwipeJumpTest, AFlickCanBeSteeredIntoTheGoal) {
  ReadyDiver({});
  // The dive is aimed 3 m to the right of the goal, so the clear depends on the steering.
  DiveAt(Goal() + Vec3(3, 0, 0));
  driver->SteerToward(Goal());
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(SwipeJumpTest, ASecondGestureDuringTheTurnDoesNotLaunchAgain) {
  ReadySteadyDiver({});
  Swipe(kFinger, kFinger + Vec2(0, 1000));
  // The first swipe has been accepted but the diver is still turning, so this one arrives before
  // the jump has started.
  Swipe(kFinger, kFinger + Vec2(0, 500), 0.05f);
  RunSeconds(0.5f);

  EXPECT_THAT(SoundsPlayed(), Contains("jump").Times(1));
  // The fast flick in the table above leaves with 12 forward, so a higher speed would mean that a
  // second launch was added.
  EXPECT_LT(Velocity().z, 12);
}

TEST_F(SwipeJumpTest, OnlyTheFirstSwipeInTheAirSteers) {
  ReadySteadyDiver({.waterHeight = -100});
  FlickOutToSea();

  Swipe(kFinger, kFinger + Vec2(300, 0), 0.1f);
  EXPECT_NEAR(Velocity().x, 3, 0.05f);
  RunSeconds(1);
  Swipe(kFinger, kFinger - Vec2(300, 0), 0.1f);
  // The second swipe is as strong as the first, so if it counted it would take the 3 m/s back to
  // about 0.
  EXPECT_GT(Velocity().x, 2);
}

TEST_F(SwipeJumpTest, AHeldFingerSteersWhileItMovesAndSpendsNoAirSwipe) {
  ReadySteadyDiver({.waterHeight = -100});
  FlickOutToSea();

  Press(kFinger);
  RunSeconds(0.6f);
  // A finger that is held without moving gives no push at all.
  EXPECT_NEAR(Velocity().x, 0, 0.001f);
  DragTo(kFinger - Vec2(500, 0), 0.5f);  // 1000 px/s, for 5 N.
  Release();
  // 5 N for half a second would give a body of 1 kg 2.5 m/s. The tolerance leaves room for the
  // drag of the air.
  EXPECT_NEAR(Velocity().x, -2.4f, 0.2f);

  Swipe(kFinger, kFinger + Vec2(300, 0), 0.1f);
  // A swipe is worth 3 m/s to the right, enough to outweigh the 2.4 to the left, but only if the
  // held finger has not used it up.
  EXPECT_GT(Velocity().x, 0);
}

TEST_F(SwipeJumpTest, AFingerStillDownFromTheJumpDoesNotSteer) {
  ReadySteadyDiver({.waterHeight = -100});
  Press(kFinger);
  DragTo(kFinger + Vec2(0, 50), 0.1f);  // Held on, the swipe fires by itself.
  AwaitTakeOff();

  // The finger has not been lifted since the jump, so even this long drag must not count as
  // steering.
  DragTo(kFinger + Vec2(-500, 50), 0.5f);
  Release();
  EXPECT_NEAR(Velocity().x, 0, 0.001f);
}

TEST_F(SwipeJumpTest, TheWindSwellsWithTheFallAndObeysOnlyTheMute) {
  ReadySteadyDiver({.waterHeight = -150});
  ListenToSounds();
  FlickOutToSea();
  // Rising at 8 m/s against ordinary gravity, the diver is near the top after about 0.8 s, where
  // the speed is lowest.
  RunSeconds(0.8f);
  EXPECT_LT(LevelOf("fall"), 0.03f) << "at the top of the arc";

  // A master volume of -12 must leave the wind at its full level of 1, whereas -80 further down
  // silences it.
  GameSoundManager()->SetMasterVolume(-12);
  RunSeconds(2.5f);
  EXPECT_NEAR(LevelOf("fall"), 1, 0.01f);

  GameSoundManager()->SetMasterVolume(-80);
  RunSeconds(0.1f);
  EXPECT_LT(LevelOf("fall"), 0.001f);
}

TEST_F(SwipeJumpTest, TheWindLeavesItsChannelAloneOnceSomethingElseHasStoppedIt) {
  ReadySteadyDiver({.waterHeight = -150});
  ListenToSounds();
  FlickOutToSea();
  GameSoundManager()->StopAll(/*immediately=*/true);

  const std::vector<std::string> others{"cat01", "cat02", "cat03", "car"};  // One for each channel.
  for (const std::string& sound : others) PlayLoopingEffect(sound);
  // The sounds are awaited first, so that the wind's old channel is surely in use by another. If
  // the wind still set the volume there, one of the levels would leave 1.
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(others, [&](auto& sound) { return LevelOf(sound) > 0; }); }));
  RunFrames(5);
  for (const std::string& sound : others) EXPECT_FLOAT_EQ(LevelOf(sound), 1) << sound;
}

TEST_F(SwipeJumpTest, ZeroDurationsAndAFrozenClockKeepTheFlightFinite) {
  ReadyDiver({{"enableDownwardAcceleration"}});
  JumpHumanController& walker = DiverPart<JumpHumanController>();
  JumpDirectionArrow& arrow = *UIManager::Instance->jumpDirectionArrow;
  // Each zero is a time over which something is smoothed or ramped, and a division by it would
  // spread NaN or infinity into the pose.
  walker.speedBuildUpTime = walker.rotationSmoothTime = arrow.animationDuration = 0;
  Jumper().rotationDuration = Jumper().downwardAccelDelay = Jumper().downwardAccelRampUpTime = 0;
  Jumper().dragTimeThreshold = 0;
  FlickOutToSea();

  Press(kFinger);
  Time::SetScale(0);
  DragTo(kFinger + Vec2(100, 0), 0.1f);
  RunFrames(2);
  Time::SetScale(1);
  RunSeconds(0.5f);
  // A comparison with NaN is false, so these bounds catch values that are not numbers as well as
  // those that are too large.
  EXPECT_LT(Distance(Diver().Position(), kStand), 20);
  EXPECT_NEAR(Length(Diver().Forward()), 1, 0.001f);
  EXPECT_LT(Length(arrow.arrowTransform->position), Screen::kHeight);
}

TEST_F(SwipeJumpTest, TheWaterBrakesTheDiverWhenTheCameraGoesUnder) {
  ReadySteadyDiver({{"skipThrow", "enableUnderwaterCameraFollow"}});
  FlickOutToSea();
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
  RunSeconds(1);
  EXPECT_LT(Length(Velocity()), 3);
  EXPECT_LT(Camera::Main()->Object().Position().y, View().WaterHeight());

  RunUntilNextAttempt();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(CurrentPhase(), Phase::ReadyToDive);
}

}  // namespace
