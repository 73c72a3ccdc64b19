/*
 * Throws the stone with raw swipes, taps and presses in the running game and checks its impulse,
 * the guide, the sounds and the fate of the attempt. A body that is no longer kinematic shows that
 * the stone has been launched, and a valid handle to the stone in hand shows that it has not. Each
 * test launches the game itself, and a further launch within a test starts it again. Most play on
 * the bare plank, where nothing but the gesture and the table's switches shapes the throw.
 */
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/utility/launch_math.h"
#include "interface/ui_manager.h"
#include "support/play_test.h"
#include "throwing/ball_manager.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

class ThrowTest : public PlayTest {
 protected:
  /// The impulse that a gesture gives the stone.
  Vec3 ImpulseOf(Vec2 swipe, float seconds) {
    // Fetched before the swipe, because the stone leaves the hand with the throw.
    const auto body = StoneInHand()->Get<RigidBody>();
    Swipe(kMidScreen, kMidScreen + swipe, seconds);
    EXPECT_TRUE(RunUntil([body] { return !body->IsKinematic(); }, 2));
    // The stone starts from rest, so its momentum right after the launch is the impulse it was
    // given.
    return body->Velocity() * body->mass;
  }
};

TEST_F(ThrowTest, TheGestureAndTheWaterSetTheImpulse) {
  const struct {
    const char* name;
    std::vector<std::string_view> switchedOn;
    // High water weakens the throw: full strength at -44, half at 5. The drag's -19.5 lies midway
    // between them, so its factor is 0.75 and its strength 17.5 * 0.75 = 13.125.
    float waterHeight;
    // Measured from the middle of the screen. {0, 0} is a finger that rests where it was put down.
    Vec2 swipe;
    float seconds;
    Vec3 impulse;
  } cases[] = {
      {"fastest flick", {}, -44, {0, 900}, 0.1f, LaunchDirection(0, -30) * 25.0f},
      {"fastest flick, high water", {}, 5, {-600, 600}, 0.1f, LaunchDirection(-45, -30) * 12.5f},
      {"a resting finger fires by itself", {}, -44, {0, 0}, 0.6f, LaunchDirection(90, -45) * 8.0f},
      {"quick where drags are on", {"enableDragThrow"}, -44, {0, 900}, 0.1f, LaunchDirection(0, -30) * 25.0f},
      {"drag", {"enableDragThrow"}, -19.5f, {0, 585}, 0.7f, LaunchDirection(0, -45) * 17.5f * 0.75f},
  };
  for (const auto& gesture : cases) {
    Launch({gesture.switchedOn, gesture.waterHeight});
    EXPECT_THAT(ImpulseOf(gesture.swipe, gesture.seconds), IsNear(gesture.impulse, 0.01f)) << gesture.name;
    // The impulse alone is not enough: the stone must also reach the water and set a goal.
    EXPECT_TRUE(driver->AwaitGoal()) << gesture.name;
  }
}

TEST_F(ThrowTest, ATapThrowsAtTheTappedWater) {
  Launch({{"enableTapThrow"}, -20, {}, StandEdge::Rail});
  StoneInHand()->Get<RigidBody>()->drag = 0;  // The solver knows of none.
  const Vec3 target = WithY(kStand + Vec3{3, 0, 12}, -20);
  // The target lies on the water's surface, so projecting it gives the very point on the screen
  // behind which the water is hit there.
  Tap(Camera::Main()->WorldToScreen(target));
  ASSERT_TRUE(driver->AwaitGoal());
  EXPECT_THAT(Goal(), IsNear(target, 0.3f));
}

TEST_F(ThrowTest, ATouchThatHardlyMovesOnlyShowsTheGuide) {
  Launch(TestTable{});
  EXPECT_TRUE(UIManager::Instance->IsSwipeGuideVisible());
  // Only the first launch shows the guide by itself. The second gives a start without it, so that
  // the short swipe below must be what brings it up.
  Launch(TestTable{});
  EXPECT_FALSE(UIManager::Instance->IsSwipeGuideVisible());

  Swipe(kMidScreen, kMidScreen + Vec2{0, 20});
  EXPECT_TRUE(UIManager::Instance->IsSwipeGuideVisible());
  // Leaves time for a late launch, which must not come.
  RunSeconds(2);
  EXPECT_TRUE(StoneInHand());
}

TEST_F(ThrowTest, TheStoneIsHiddenThroughTheWindUpWhichASecondSwipeCannotDisturb) {
  Launch(TestTable{});
  const Handle<SceneObject> stone = StoneInHand();
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  // Falls into the wind-up of the first swipe and points to the right, so it would show in the
  // stone's heading if it counted.
  Swipe(kMidScreen, kMidScreen + Vec2{300, 0}, 0.4f);
  EXPECT_FALSE(stone->Get<MeshRenderer>()->IsEnabled());

  RunSeconds(0.4f);
  // The stone in the thrower's hand is a separate object. It goes as the real one becomes visible,
  // so the two are not seen together.
  EXPECT_FALSE(JumpHumanThrowController::Instance->handRockObject->IsActive());
  EXPECT_TRUE(stone->Get<MeshRenderer>()->IsEnabled());
  // Straight ahead, as the first swipe asked. The second would have given about 90 degrees.
  EXPECT_NEAR(Yaw(stone->Get<RigidBody>()->Velocity()), 0, 0.1f);
  EXPECT_EQ(TimesPlayed("throw"), 1);
}

TEST_F(ThrowTest, AReleaseThatWasShutOutEndsTheSwipe) {
  Launch(TestTable{});
  Press(kMidScreen);
  // Opens while the finger is down, so the throwing controls do not get the release that follows.
  UIManager::Instance->ShowSafeBankUI();
  Release();
  RunSeconds(1);
  // This press is the bank's, and must not pass for the rest of the first one.
  Press(kMidScreen + Vec2{0, 300});
  UIManager::Instance->HideSafeBankUI();
  RunSeconds(2);
  // Neither press may have become a throw, even after the bank has closed with the finger still
  // down.
  EXPECT_TRUE(StoneInHand());
}

TEST_F(ThrowTest, ASecondFingerIsIgnoredAndLosingTheFocusEndsTheSwipe) {
  Launch({{"enableDragThrow"}});  // So that nothing fires by itself.
  const auto body = StoneInHand()->Get<RigidBody>();
  Press(kMidScreen);
  // The second finger moves to the right, so a mix-up of the two would turn the throw away from
  // straight ahead.
  Input::Current().OnPointerDown(1, kMidScreen + Vec2{300, 0});
  DragTo(kMidScreen + Vec2{0, 300});
  Input::Current().OnPointerUp(1, kMidScreen + Vec2{400, 0});
  RunSeconds(1.5f);
  // Lifting the second finger must not launch the stone, as the first is still down.
  EXPECT_TRUE(body->IsKinematic());

  // Plays the loss of focus: the drag ends where the first finger last was, and the stone flies
  // straight.
  Input::Current().ReleaseAll();
  ASSERT_TRUE(RunUntil([body] { return !body->IsKinematic(); }, 1));
  EXPECT_NEAR(Yaw(body->Velocity()), 0, 0.1f);
}

TEST_F(ThrowTest, ARefusedLaunchStillHandsOver) {
  Launch(TestTable{});
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  // Locked after the swipe was accepted but before the stone leaves, so it is the launch itself
  // that is refused.
  Game().LockThrowing();
  RunSeconds(2);
  EXPECT_TRUE(StoneInHand());
  // The diver is inactive while the thrower is on stage, so this shows that the handover took
  // place without a throw.
  EXPECT_TRUE(Diver().IsActive());
}

TEST_F(ThrowTest, AStoneThatStopsOnALedgeFailsTheAttempt) {
  Launch({.furnish = [](SceneObject& cliff) { AddBlock(cliff, {0, 0, 0}, {200, 2, 200}); }});
  // Kept from before the throw, to show below that the new attempt has removed this very stone.
  const Handle<SceneObject> stone = StoneInHand();
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  RunUntilNextAttempt();
  // The stone may bounce, so the number of impacts is open, but the attempt fails exactly once.
  EXPECT_GE(TimesPlayed("rockCollision"), 1);
  EXPECT_EQ(TimesPlayed("complete3"), 1);
  EXPECT_FALSE(stone);
  EXPECT_EQ(Game().CurrentLevel(), 1);
}

TEST_F(ThrowTest, AStoneThatCrawlsDownAGentleSlopeFailsTheAttemptSoon) {
  // On 5 degrees a landed stone comes to rest; on 9 and 14 it rolls on at a steady crawl and never sleeps.
  int failures = 0;
  for (const float degrees : {5.0f, 9.0f, 14.0f}) {
    Launch({.furnish = [degrees](SceneObject& cliff) {
      AddBlock(cliff, {0, 0, 0}, {200, 2, 200}).Object().SetRotation(AngleAxis(degrees, Vec3{1, 0, 0}));
    }});
    Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
    const double thrown = Time::Now();
    RunUntilResult();
    EXPECT_LT(Time::Since(thrown), 8) << degrees << " degrees";  // It lands after about 4.5 s.
    RunUntilAttempt();
    // The count of sounds carries over from launch to launch, so it must read 1, 2 and 3 in turn.
    EXPECT_EQ(TimesPlayed("complete3"), ++failures) << degrees << " degrees";
    EXPECT_EQ(Game().CurrentLevel(), 1) << degrees << " degrees";
  }
}

TEST_F(ThrowTest, EachLevelHasOneStoneOfItsOwnKind) {
  Launch(TestTable{});
  BallManager& rocks = *BallManager::Instance;
  const Handle<SceneObject> first = StoneInHand();
  rocks.SpawnBall();
  // One full round of kinds after the first level. Neither this nor the extra spawn may replace or
  // double the waiting stone.
  rocks.OnStageChanged(1 + static_cast<int>(rocks.throwableObjects.size()));
  RunFrames(3);
  EXPECT_THAT(Scene::FindAllWithTag("Rock"), testing::ElementsAre(first));

  ClearLevel();
  EXPECT_THAT(Scene::FindAllWithTag("Rock"), testing::ElementsAre(StoneInHand()));
  // Level 2 takes entry 1, as the list counts from 0. The suffix marks a copy made from a
  // template.
  EXPECT_EQ(StoneInHand()->name, rocks.throwableObjects[1]->name + "(Clone)");
}

TEST_F(ThrowTest, TheDiagnosticsLeaveTheWaitingStoneAloneAndThrowable) {
  Launch(TestTable{});
  BallManager& rocks = *BallManager::Instance;
  const Handle<SceneObject> stone = StoneInHand();
  rocks.TestStageTransitionProtection();
  rocks.TestRockSpawnDuplicatePrevention();
  rocks.DebugSpawnPoses();
  rocks.TestSpawnPoses();
  // One second for each kind and one to spare, so that checks which go on over several frames can
  // finish.
  RunSeconds(1 + static_cast<float>(rocks.throwableObjects.size()));
  EXPECT_THAT(Scene::FindAllWithTag(Tag::kRock), testing::ElementsAre(stone));
  // Serves as the last check, since it throws if no goal appears.
  ThrowStone();
}

}  // namespace
