/*
 * Checks walking with the finger as a joystick, and the jump that starts when the diver walks into
 * a trigger at the edge. The finger stays down from HoldJoystick until a test releases it, often
 * well into the flight. The trigger launches the diver apart from the swipe jump, so several tests
 * make sure that the swipe jump stays out of it. The last test times the return of control after a
 * landing on solid ground.
 */
#include "diver/diver_test.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_trigger_system.h"
#include "flow/game_manager.h"

namespace {

/// Tables with drag jumps, where a held finger does not launch by itself.
class WalkingTest : public DiverTest {
 protected:
  // The ground starts 2 m behind the stand, reaches 60 m further back and is level with the stand,
  // which leaves room to run.
  static void AddMeadow(SceneObject& cliff) { AddBlock(cliff, kStand + Vec3(0, -0.1f, -32), {60, 0.2f, 60}); }

  static void AddEdgeTrigger(SceneObject& cliff) {
    AddZone(cliff, kStand + Vec3(0, 1, 1), {4, 2, 1}).Add<JumpTriggerSystem>([](JumpTriggerSystem& trigger) {
      // Without the random part the launch speed depends on the walking speed alone.
      trigger.jumpForceVariation = 0;
    });
  }

  void HoldJoystick(Vec2 tilt) {
    Press(kFinger);
    DragTo(kFinger + tilt, 0.02f);
  }

  JumpHumanController& Walker() const { return DiverPart<JumpHumanController>(); }
};

TEST_F(WalkingTest, TheJoystickHasADeadZoneBuildsUpSpeedAndBrakesOnAReversal) {
  ReadyDiver({{"enableDragJump"}, -44, AddMeadow});
  ListenToSounds();
  const Vec3 stand = Diver().Position();

  // 45 px lie inside the dead zone, so half a second of holding must not move the diver.
  HoldJoystick({0, -45});
  RunSeconds(0.5f);
  EXPECT_THAT(Diver().Position(), IsNear(stand, 0.01f));

  DragTo(kFinger - Vec2(0, 400), 0.02f);
  RunSeconds(0.3f);
  EXPECT_GT(LevelOf("walk"), 0);
  RunSeconds(1);
  // At full tilt the speed builds up to twice the walking speed, and the running sound takes over
  // from the walking one.
  EXPECT_NEAR(Walker().CurrentSpeed(), 2 * Walker().walkSpeed, 0.01f);
  EXPECT_THAT(Diver().Forward(), IsNear(-kForward, 0.01f));
  EXPECT_LT(Diver().Position().z, stand.z - Walker().walkSpeed);
  EXPECT_EQ(LevelOf("walk"), 0);
  EXPECT_GT(LevelOf("run"), 0);

  DragTo(kFinger + Vec2(0, 400), 0.02f);
  RunSeconds(0.2f);
  EXPECT_LT(Walker().CurrentSpeedRatio(), 1.2f);

  GameManager::Instance->OnGameOver(false);
  RunUntilNextAttempt();
  EXPECT_EQ(LevelOf("walk") + LevelOf("run"), 0);
}

TEST_F(WalkingTest, EachQuickSecondPressTogglesRunning) {
  ReadyDiver({{"enableDragJump"}});
  // Each tap is also the second press for the one before it: the first changes nothing, the second
  // starts the run and the third ends it.
  for (const bool isRunning : {false, true, false}) {
    Tap(kFinger);
    EXPECT_EQ(Walker().IsRunning(), isRunning);
  }
}

TEST_F(WalkingTest, EveryDiverWhoWalksOffTheEdgeJumpsAndMakesASplash) {
  Launch({{"enableDragJump"}, -44, AddEdgeTrigger});

  for (int attempt = 0; attempt < 2; ++attempt) {
    ThrowStone({.heading = 20, .strength = 1});
    HoldJoystick({0, 400});
    float speed = 0;
    ASSERT_TRUE(RunUntil([&] {
      // The highest speed is kept because the walker may already have slowed by the frame in which
      // the dive is noticed.
      speed = std::max(speed, Walker().CurrentSpeed());
      return CurrentPhase() == Phase::Diving;
    }));
    // The trigger gives 3 m/s and adds 1.2 times the walking speed, so a speed of 5 would give 9.
    EXPECT_NEAR(Length(Horizontal(Velocity())), 3 + 1.2f * speed, 0.1f);
    EXPECT_NEAR(Velocity().y, 8, 0.3f);

    EXPECT_EQ(RunUntilResult(), Phase::Failed);
    EXPECT_TRUE(Walker().IsInWater());
    Release();
    RunUntilNextAttempt();
  }
}

TEST_F(WalkingTest, LiftingTheWalkingFingerInTheAirLaunchesNothing) {
  for (const std::string_view jumps : {"enableDragJump", "enableTapJump"}) {
    ReadyDiver({{jumps}, -44, AddEdgeTrigger}, {.heading = 20, .strength = 1});
    // The count is taken anew in each round, since sounds from the round before may still be
    // included.
    const int jumpSounds = TimesPlayed("jump");
    HoldJoystick({0, 400});
    AwaitTakeOff();
    const Vec3 velocity = Velocity();

    Release();
    RunSeconds(0.4f);
    EXPECT_EQ(TimesPlayed("jump"), jumpSounds + 1) << jumps;
    EXPECT_FALSE(Jumper().IsInPhysicsMode()) << jumps;
    EXPECT_LT(Length(Horizontal(Velocity())), Length(Horizontal(velocity))) << "the air only slows it, " << jumps;
  }
}

TEST_F(WalkingTest, ControlReturnsOnTheGroundButNotAfterAReset) {
  const auto furnish = [](SceneObject& cliff) {
    AddEdgeTrigger(cliff);
    // The ground runs from the stand to 60 m out, so the jump ends on land. Its tag is cleared so
    // that it does not pass for what AddBlock marks.
    AddBlock(cliff, kStand + Vec3(0, -0.1f, 30), {60, 0.2f, 60}).Object().tag.clear();
  };
  for (const bool isReset : {false, true}) {
    ReadyDiver({{"enableDragJump"}, -44, furnish}, {.heading = 180, .strength = 1});
    Diver().SetRotation({});
    Diver().Get<RigidBody>()->lockRotation = true;
    JumpTriggerSystem& trigger = *Scene::Find<JumpTriggerSystem>();
    HoldJoystick({0, 400});
    AwaitTakeOff();
    if (isReset) {
      trigger.ResetTrigger();
      // The walker is switched off by hand, so that a return of control left over from before the
      // reset would show.
      Walker().SetActive(false);
    }

    // Control has to come back between 2.9 and 3.4 seconds after the take-off, so both sides of
    // that moment are checked.
    RunSeconds(2.9f);
    EXPECT_FALSE(Walker().IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(Walker().IsActive(), !isReset);
    EXPECT_FALSE(trigger.IsInPhysicsMode());
  }
}

}  // namespace
