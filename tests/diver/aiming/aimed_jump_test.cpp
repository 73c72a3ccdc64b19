/*
 * Checks jumps aimed by dragging a target: where the target goes, where the predicted path ends,
 * and whether the diver lands there. The usual course is to launch a table of switches, throw the
 * stone if there is one, aim with the finger held, read the prediction, release, and await the
 * take-off and the splash. The prediction has to be read before the release, because it is what
 * the real flight is compared with. The later tests break a gesture off midway and check that aim,
 * gauge and camera mode are put back.
 */
#include "diver/aiming/arrow_jump_input_ui.h"
#include "diver/diver_test.h"
#include "diver/jump_direction_arrow.h"
#include "diver/jump_human_controller.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_manager.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "support/allocations.h"

namespace {

using testing::Contains;

using AimedJumpTest = DiverTest;

class AimedJumpHeightTest : public DiverTest, public testing::WithParamInterface<float> {};

TEST_P(AimedJumpHeightTest, EveryThrowCanBeSeenAimedAtAndHitPerfectly) {
  Launch({{kAimed, kAutoFlip, "enableLandingMarker"}, GetParam()});

  for (const Flick flick : {Flick{0, 0.1f}, Flick{-30, 0.5f}, Flick{25, 1}}) {
    SCOPED_TRACE(fmt::format("heading {}, strength {}", flick.heading, flick.strength));
    ThrowStone(flick);
    // The stand is noted before aiming because the drag that moves the target must not walk the
    // diver away from it.
    const Vec3 stand = Diver().Position();
    driver->AimAt(Goal());
    EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(Vec2(Camera::Main()->WorldToScreen(Goal())))));
    EXPECT_THAT(Diver().Position(), IsNear(stand, 0.01f));
    const Vec3 marker = Aim().Object().FindChild("LandingMarker")->Position();

    Release();
    AwaitTakeOff();
    EXPECT_THAT(AwaitSplash(), IsNear(marker, 0.5f));
    ASSERT_EQ(RunUntilResult(), Phase::Cleared);
    EXPECT_TRUE(View().IsClearPerfect());
    RunUntilNextAttempt();
  }
}

// The heights run from 0 down to -150, so the same three throws are tried over a short drop and a
// very long one.
INSTANTIATE_TEST_SUITE_P(Water, AimedJumpHeightTest, testing::Values(0, -20, -44, -100, -150));

TEST_F(AimedJumpTest, AimingAndFlyingAllocateNothing) {
  ReadyDiver({{kAimed, kAutoFlip, "enableLandingMarker", "enableDollyZoom"}, -150});
  driver->AimAt(Goal());
  EXPECT_EQ(AllocationsDuring([this] { DragTo(Input::Position() - Vec2(20, 50)); }), 0);

  // The deep water keeps the diver in the air through the two seconds of waiting and the half
  // second that is measured.
  Release();
  AwaitTakeOff();
  RunSeconds(2);
  EXPECT_EQ(AllocationsDuring([this] { RunSeconds(0.5f); }), 0);
}

TEST_F(AimedJumpTest, ADragMovesTheTargetWithinItsRange) {
  struct Case {
    bool flips;
    Vec2 drag;
    Vec3 reach;
  };
  // At 0.01 m per pixel a drag of 500 px moves the target 5 m from its initial 20. Without
  // auto-flip the drag is reversed: down gives 25, up gives 15, and 300 px to the right gives -3.
  // With auto-flip both up and down lead farther out, and 1400 px would give 34 but stops at the
  // maximum of 30. The single pixel in the third case is worth 0.01 m, inside the tolerance.
  const Case cases[] = {
      {false, {0, -500}, {0, 0, 25}}, {false, {0, 500}, {0, 0, 15}}, {false, {300, -1}, {-3, 0, 20}},
      {true, {300, 500}, {3, 0, 25}}, {true, {0, -500}, {0, 0, 25}}, {true, {0, 1400}, {0, 0, 30}},
  };
  for (const Case& c : cases) {
    // Without auto-flip the aimed switch is simply named twice, which keeps the list the same
    // length.
    ReadyDiver({{"skipThrow", kAimed, c.flips ? kAutoFlip : kAimed}});
    Aim().initialTargetDistance = 20;
    Aim().maxJumpDistance = 30;
    Aim().dragSensitivity = 0.01f;
    Press(kFinger);
    DragTo(kFinger + c.drag);
    EXPECT_THAT(Aim().GetTargetPosition(), IsNear(WithY(kStand + c.reach, -44), 0.05f)) << fmt::format("{}", c.drag);
  }
}

TEST_F(AimedJumpTest, AStillFingerCancelsOnlyWithAutoFlip) {
  ReadyDiver({{kAimed, kAutoFlip, "enableLandingPointCamera"}});
  const Vec3 eye = Camera::Main()->Object().Position();
  Press(kFinger);
  // A move of 19 px still counts as a still finger, so no path appears, the camera stays and the
  // release launches nothing.
  DragTo(kFinger + Vec2(0, 19), 0.5f);
  EXPECT_FALSE(Aim().IsTrajectoryVisible());
  Release();
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(eye, 0.01f));
  RunSeconds(0.9f);
  EXPECT_EQ(CurrentPhase(), Phase::ReadyToDive);

  ReadyDiver({{kAimed}});
  // Without auto-flip even a tap launches, toward the initial target.
  Tap(kFinger);
  EXPECT_GT(AwaitTakeOff().y, 0);
}

TEST_F(AimedJumpTest, ThePathEndsOnAnObstacle) {
  // The block is 2 high around -21, so its top is at -20. It lies between the diver and the target
  // on the water at -44, and the path must end on it.
  ReadyDiver({{"skipThrow", kAimed}, -44, [](SceneObject& cliff) { AddBlock(cliff, {0, -21, 20}, {40, 2, 40}); }});
  driver->AimAt({0, -44, 15});
  EXPECT_NEAR(Aim().GetActualLandingPosition().y, -20, 0.1f);
}

TEST_F(AimedJumpTest, WalkingWhileAimingKeepsTheTargetAndStillLandsOnTheMarker) {
  ReadyDiver({{kAimed}});
  DiverPart<JumpHumanController>().touchSensitivity = 1;
  const Vec3 stand = Diver().Position();
  Press(kFinger);
  DragTo(kFinger - Vec2(0, 600), 0.05f);
  const Vec3 target = Aim().GetTargetPosition();
  // Walking back 1.5 m changes where the jump starts but not the target. The landing point is
  // therefore read again after the walk, since the launch has to be solved from the new place.
  ASSERT_TRUE(RunUntil([&] { return Diver().Position().z < stand.z - 1.5f; }));
  EXPECT_THAT(Aim().GetTargetPosition(), IsNear(target, 0.1f));

  const Vec3 marker = Aim().GetActualLandingPosition();
  EXPECT_THAT(marker, IsNear(target, 0.6f));
  Release();
  AwaitTakeOff();
  EXPECT_THAT(AwaitSplash(), IsNear(marker, 0.5f));
}

TEST_F(AimedJumpTest, WaterAboveTheDiverGivesTheFallbackLaunch) {
  Launch({{kAimed}, 90});
  Aim().initialTargetDistance = 5;
  Aim().ShowTrajectory(nullptr, kStand, kFinger);
  Aim().UpdateLandingPoint(kFinger);
  // The fallback is 10 m/s at 45 degrees: 10 * 0.7071 = 7.071 both up and forward.
  EXPECT_THAT(Aim().GetInitialVelocity(), IsNear(Vec3(0, 7.071f, 7.071f), 0.01f));
}

TEST_F(AimedJumpTest, ASecondAimDuringTheCameraReturnDoesNotLaunchAgain) {
  ReadyDiver({{kAimed, kAutoFlip, "enableLandingPointCamera"}});
  driver->AimAt(Goal());
  Release();
  // This press comes right after the release, while the camera is still on its way back and the
  // first launch is pending.
  Press(kFinger);
  DragTo(kFinger + Vec2(300, 100), 0.05f);
  EXPECT_FALSE(Aim().IsActive());
  Release();

  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
  EXPECT_THAT(SoundsPlayed(), Contains("jump").Times(1));
}

TEST_F(AimedJumpTest, TheArrowShowsTheRawPowerAndLaunchesWithTheMappedOne) {
  ReadyDiver({{"skipThrow", kAimed, "enableArrowJumpUI"}});
  ArrowJumpInputUI& gauge = *ArrowJumpInputUI::Instance;
  Aim().initialTargetDistance = 5;
  Aim().maxJumpDistance = 30;
  Aim().dragSensitivity = 0.025f;

  // With the arrow gauge a tap has zero power and launches nothing, unlike the tap in plain aimed
  // mode above.
  Tap(kFinger);
  EXPECT_FALSE(gauge.IsVisible());
  EXPECT_EQ(CurrentPhase(), Phase::ReadyToDive) << "no power, no launch";

  Press(kFinger);
  DragTo(kFinger - Vec2(0, 500));
  RunFrames();
  // 500 px at 0.025 m per pixel are 12.5 m, half of the 25 m between 5 and 30. The gauge shows
  // this raw half, while the jump uses 0.6.
  EXPECT_NEAR(gauge.greenFillImage->fillAmount, 0.5f, 0.01f);
  EXPECT_EQ(gauge.greenFillImage->color, gauge.powerColors[2]);
  Release();
  AwaitTakeOff();
  EXPECT_THAT(AwaitSplash(), IsNear(WithY(kStand + kForward * 20.0f, -44), 0.8f));  // 5 m + 0.6 of the 25 m range.
}

TEST_F(AimedJumpTest, AFailureInMidAimLeavesNothingBehind) {
  Launch({{kAimed, kAutoFlip, "enableArrowJumpUI", "enableLandingPointCamera", "skipAdsOnEasyStages"}});
  // The pose is taken before the throw and the aim, as the one to which the camera must return
  // after the failure.
  const Vec3 startPose = Camera::Main()->Object().Position();
  ThrowStone();
  driver->AimAt(Goal());

  GameManager::Instance->OnGameOver(false);
  RunUntilNextAttempt();
  EXPECT_FALSE(Aim().IsActive());
  EXPECT_FALSE(ArrowJumpInputUI::Instance->IsVisible());
  EXPECT_FALSE(CameraManager::Instance->IsLandingPointCameraMode());
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(startPose, 0.01f));
}

TEST_F(AimedJumpTest, LosingTheFocusInMidAimEndsTheGesture) {
  ReadyDiver({{kAimed, kAutoFlip}});
  driver->AimAt(Goal());
  // The input is cleared without the driver's own release, so the aim has to notice by itself that
  // the finger has gone.
  Input::Current().ReleaseAll();
  RunFrames(2);
  EXPECT_FALSE(Aim().IsActive());
}

TEST_F(AimedJumpTest, AScreenThatOpensInMidAimEndsTheAimWithoutALaunch) {
  ReadyDiver({{kAimed, kAutoFlip, "enableLandingPointCamera"}});
  driver->AimAt(Goal());
  UIManager::Instance->ShowSafeBankUI();
  Release();
  // A launch that was merely delayed would show up within this second.
  RunSeconds(1);
  EXPECT_FALSE(Aim().IsActive());
  EXPECT_FALSE(CameraManager::Instance->IsLandingPointCameraMode());
  EXPECT_FALSE(Jumper().IsInPhysicsMode());
}

TEST_F(AimedJumpTest, TheDirectionArrowPointsEachNewDiverToTheGoal) {
  Launch({{kAimed, kAutoFlip}});
  JumpDirectionArrow& arrow = *UIManager::Instance->jumpDirectionArrow;

  for (const float side : {-1.0f, 1.0f}) {
    ThrowStone({.heading = 25 * side});
    // The dive goes straight ahead while the goal lies 25 degrees to one side, so the arrow has to
    // lean that way. Multiplying by the side lets one bound serve for both.
    DiveAt(WithY(kStand + kForward * 20.0f, -44));
    EXPECT_EQ(arrow.canvasGroup->alpha, 1);
    EXPECT_GT(arrow.arrowTransform->Object().Up().x * side, 0.3f);
    RunUntilNextAttempt();
    EXPECT_FALSE(arrow.IsVisible());
  }
}

}  // namespace
