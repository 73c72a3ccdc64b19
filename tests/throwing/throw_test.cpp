#include "content/cliffs/stand.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "flow/game_test.h"
#include "flow/utility/launch_math.h"
#include "flow/water/goal_sphere_system.h"
#include "interface/ui_manager.h"
#include "throwing/ball_manager.h"
#include "throwing/jump_human_throw_controller.h"

namespace {

class ThrowTest : public GameTest {
 protected:
  /// The impulse that a gesture gives the stone.
  Vec3 ImpulseOf(Vec2 swipe, float seconds) {
    const auto body = Throw(swipe, seconds)->Get<RigidBody>();
    return body->Velocity() * body->mass;
  }
};

TEST_F(ThrowTest, TheGestureAndTheWaterSetTheImpulse) {
  const struct {
    const char* name;
    const char* switches;
    float waterHeight;
    Vec2 swipe;
    float seconds;
    Vec3 impulse;
  } cases[] = {
      {"fastest flick", "", -44, {0, 900}, 0.1f, LaunchDirection(0, -30) * 25.0f},
      {"fastest flick, high water", "", 5, {-600, 600}, 0.1f, LaunchDirection(-45, -30) * 12.5f},
      {"a resting finger fires by itself", "", -44, {0, 0}, 0.6f, LaunchDirection(90, -45) * 8.0f},
      {"quick where drags are on", R"("enableDragThrow": true)", -44, {0, 900}, 0.1f, LaunchDirection(0, -30) * 25.0f},
      {"drag", R"("enableDragThrow": true)", -19.5f, {0, 585}, 0.7f, LaunchDirection(0, -45) * 17.5f * 0.75f},
  };
  for (const auto& gesture : cases) {
    Relaunch();
    switches = gesture.switches;
    levels = {{"A", gesture.waterHeight}};
    Launch();
    EXPECT_THAT(ImpulseOf(gesture.swipe, gesture.seconds), IsNear(gesture.impulse, 0.01f)) << gesture.name;
  }
}

TEST_F(ThrowTest, ATapThrowsAtTheTappedWater) {
  switches = R"("enableTapThrow": true)";
  Launch();
  StoneInHand()->Get<RigidBody>()->drag = 0;  // The solver knows of none.
  const Vec3 target = WithY(kStandPosition + Vec3{3, 0, 12}, WaterHeight());
  Tap(Camera::Main()->WorldToScreen(target));
  ASSERT_TRUE(RunUntil([] { return Water().goalSphereSystem->HasGoalSphere(); }));
  EXPECT_THAT(Goal(), IsNear(target, 0.3f));
}

TEST_F(ThrowTest, ATouchThatHardlyMovesOnlyShowsTheGuide) {
  Launch();
  EXPECT_TRUE(UIManager::Instance->IsSwipeGuideVisible());
  Relaunch();
  Launch();
  EXPECT_FALSE(UIManager::Instance->IsSwipeGuideVisible());

  Swipe(kMidScreen, kMidScreen + Vec2{0, 20});
  EXPECT_TRUE(UIManager::Instance->IsSwipeGuideVisible());
  RunSeconds(2);
  EXPECT_TRUE(StoneInHand());
}

TEST_F(ThrowTest, TheStoneIsHiddenThroughTheWindUpWhichASecondSwipeCannotDisturb) {
  Launch();
  const Handle<SceneObject> stone = StoneInHand();
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  Swipe(kMidScreen, kMidScreen + Vec2{300, 0}, 0.4f);
  EXPECT_FALSE(stone->Get<MeshRenderer>()->IsEnabled());

  RunSeconds(0.4f);
  EXPECT_FALSE(JumpHumanThrowController::Instance->handRockObject->IsActive());
  EXPECT_TRUE(stone->Get<MeshRenderer>()->IsEnabled());
  EXPECT_NEAR(Yaw(stone->Get<RigidBody>()->Velocity()), 0, 0.1f);
  EXPECT_EQ(TimesPlayed("throw"), 1);
}

TEST_F(ThrowTest, AReleaseThatWasShutOutEndsTheSwipe) {
  Launch();
  Press(kMidScreen);
  UIManager::Instance->ShowSafeBankUI();
  Release();
  RunSeconds(1);
  // This press is the bank's, and must not pass for the rest of the first one.
  Press(kMidScreen + Vec2{0, 300});
  UIManager::Instance->HideSafeBankUI();
  RunSeconds(2);
  EXPECT_TRUE(StoneInHand());
}

TEST_F(ThrowTest, ARefusedLaunchStillHandsOver) {
  Launch();
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  Game().LockThrowing();
  RunSeconds(2);
  EXPECT_TRUE(StoneInHand());
  EXPECT_TRUE(Diver().IsActive());
}

TEST_F(ThrowTest, AStoneThatStopsOnALedgeFailsTheAttempt) {
  levels = {{"Ledge"}};
  Launch();
  const Handle<SceneObject> stone = Throw();
  RunUntilNextAttempt();
  EXPECT_GE(TimesPlayed("rockCollision"), 1);
  EXPECT_EQ(TimesPlayed("complete3"), 1);
  EXPECT_FALSE(stone);
  EXPECT_EQ(Game().CurrentLevel(), 1);
}

TEST_F(ThrowTest, EachLevelHasOneStoneOfItsOwnKind) {
  Launch();
  BallManager& rocks = *BallManager::Instance;
  const Handle<SceneObject> first = StoneInHand();
  rocks.SpawnBall();
  rocks.OnStageChanged(1 + static_cast<int>(rocks.throwableObjects.size()));
  RunFrames(3);
  EXPECT_THAT(Scene::FindAllWithTag("Rock"), testing::ElementsAre(first));

  ClearLevel();
  EXPECT_THAT(Scene::FindAllWithTag("Rock"), testing::ElementsAre(StoneInHand()));
  EXPECT_EQ(StoneInHand()->name, rocks.throwableObjects[1]->name + "(Clone)");
}

}  // namespace
