/*
 * Drives the camera manager on a bare rig and compares the main camera's pose with the manager's
 * own offsets and limits. The fixture loads the rig and counts finished intros; its callback also
 * saves the start position. Tests of later behaviour first wait for that callback, so they begin
 * with the intro over and the camera at its start pose. The last test launches the whole game
 * instead, since it needs a real dive to change the lens.
 */
#include "presentation/camera/camera_manager.h"

#include "content/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "support/play_test.h"

namespace {

const Vec3 kStartPosition = CameraManager::SKIP_THROW_CAMERA_POSITION;

CameraManager& Director() { return *CameraManager::Instance; }
Vec3 Eye() { return Camera::Main()->Object().Position(); }

/// The camera rig alone.
class CameraTest : public EngineTest {
 protected:
  CameraTest() { LoadRig(); }

  void LoadRig() {
    Scene::Load([] { AddCameraRig(Scene::Create("Managers")); });
    // The callback is set on the manager just loaded, so each load has to set it again, while
    // notices keeps counting across loads.
    Director().SetOnCameraSwitchCompleteCallback([this] {
      ++notices;
      Director().SaveGameStartPosition();
    });
  }

  void FinishIntro() {
    // ASSERT leaves only this helper, so the calling test carries on after a failure here.
    ASSERT_TRUE(RunUntil([this] { return notices > 0; }));
  }

  static SceneObject& ObjectAt(Vec3 position) {
    SceneObject& object = Scene::Create("Target");
    object.SetPosition(position);
    return object;
  }

  int notices = 0;
};

TEST_F(CameraTest, TheIntroRisesToTheStartPoseAndThenNotifiesOnce) {
  RunSeconds(Director().switchDuration - 0.1f);
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(Director().mainCamera->IsEnabled());

  // The extra second runs well past the end of the intro, so a count of one also shows that the
  // notice does not repeat.
  RunSeconds(1);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Director().mainCamera->IsEnabled());
  EXPECT_FALSE(Director().subCamera->IsEnabled());
  EXPECT_THAT(Director().subCamera->Object().Position(), IsNear(Eye(), 0.001f)) << "the cut shows";
}

TEST_F(CameraTest, AnIntroThatWasBrokenOffIsNotShownAgain) {
  // Three frames leave the intro unfinished, so the single notice counted below comes from the
  // second load, after one frame.
  RunFrames(3);
  Relaunch();
  LoadRig();
  RunFrames();
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Director().mainCamera->IsEnabled());
}

TEST_F(CameraTest, ARockMovesTheCameraOnlyOutsideTheDeadZone) {
  FinishIntro();
  SceneObject& rock = ObjectAt(Camera::Main()->ViewportToWorld({0.6f, 0.7f, 20}));
  Director().StartFollowingRock(rock);
  RunSeconds(0.5f);
  EXPECT_THAT(Eye(), IsNear(kStartPosition, 0.001f));

  rock.Move({15, 0, 25});
  RunSeconds(4);
  // The far edge of the dead zone in viewport units; a margin of 0.2, for instance, gives 0.8. The
  // rock has to settle with both coordinates on this edge, while the camera keeps its height.
  const float border = 1 - Director().rockFollowDeadZoneMargin;
  EXPECT_THAT(Vec2(Camera::Main()->WorldToViewport(rock.Position())), IsNear(Vec2(border), 0.01f));
  EXPECT_FLOAT_EQ(Eye().y, kStartPosition.y);
}

TEST_F(CameraTest, TheRocksLandingHandsTheCameraToTheDiver) {
  FinishIntro();
  SceneObject& diver = ObjectAt({3, 0, 0});
  Director().OnRockLanded(diver);
  EXPECT_FALSE(Director().IsFollowingTarget()) << "no rock was followed";

  // With no transition time the pose has to be right within the call, as no frame runs before the
  // check.
  Director().rockLandingTransitionTime = 0;
  Director().StartFollowingRock(ObjectAt({}));
  Director().OnRockLanded(diver);
  EXPECT_THAT(Eye(), IsNear(diver.Position() + Director().followOffset, 0.001f));

  diver.Move({0, -10, 5});
  Director().StartTransitionToFollowOffset2();
  RunSeconds(3);
  EXPECT_THAT(Eye(), IsNear(diver.Position() + Director().followOffset2, 0.01f));
}

TEST_F(CameraTest, AResetEndsTheMoveAfterALanding) {
  FinishIntro();
  Director().rockLandingTransitionTime = 1;
  Director().StartFollowingRock(ObjectAt(Camera::Main()->ViewportToWorld({0.5f, 0.5f, 20})));
  Director().OnRockLanded(ObjectAt({3, 0, 0}));
  RunSeconds(0.5f);
  // The landing move is half done here. If the reset left it running, its remaining half second
  // would carry the camera off again before the check.
  Director().ForceResetCameraPosition();
  RunSeconds(1);
  EXPECT_THAT(Eye(), IsNear(kStartPosition, 0.001f));
}

TEST_F(CameraTest, TheLandingViewSuspendsFollowingAndReturns) {
  FinishIntro();
  Director().StartFollowingJumpHumanImmediate(ObjectAt({}));
  const Vec3 saved = Eye();
  // Repeating the call on each frame must not store the pose again, or the return below would end
  // at the landing view instead of the pose saved above.
  for (int frame = 0; frame < 120; ++frame) {
    Director().StartLandingPointCamera({}, {4, -50, 20});
    RunFrames();
  }
  // The view centres on the midpoint of the two points, x (0 + 4) / 2 = 2 and z (0 + 20) / 2 = 10,
  // and keeps the height it had.
  EXPECT_THAT(Eye(), IsNear(Vec3(2, saved.y, 10 + Director().landingPointCameraZOffset), 0.01f));

  const RoutineHandle back = Director().StartRoutine(Director().EndLandingPointCameraSmooth());
  ASSERT_TRUE(RunUntil([&] { return !back.IsRunning(); }, 2));
  EXPECT_THAT(Eye(), IsNear(saved, 0.001f));
  EXPECT_FALSE(Director().IsLandingPointCameraMode());
}

TEST_F(CameraTest, ADragNudgesTheFixedViewWithinItsLimit) {
  FinishIntro();
  Director().StartWaitingForJumpInput();
  Press({100, 100});
  // The drag is about 2100 pixels long, enough for the offset to reach its limit.
  DragTo({1000, 2000}, 2);
  EXPECT_NEAR(Distance(Eye(), kStartPosition), Director().maxCameraOffsetDistance, 0.01f);

  Release();
  RunSeconds(2);
  EXPECT_THAT(Eye(), IsNear(kStartPosition, 0.001f));
}

TEST_F(CameraTest, ASecondResetCompletesAtOnceAndLeavesTheFirstRunning) {
  FinishIntro();
  Camera::Main()->Object().Move({5, 0, 0});
  Director().resetDuration = 1;
  std::vector<int> completed;
  Director().ForceResetCameraPosition([&] { completed.push_back(1); });
  RunSeconds(0.5f);
  Director().ForceResetCameraPosition([&] { completed.push_back(2); });
  // Half of the one-second reset has brought the offset of 5 down to 2.5. The second call has
  // reported completion without moving the camera to the end.
  EXPECT_NEAR(Eye().x - kStartPosition.x, 2.5f, 0.2f);

  RunSeconds(0.6f);
  EXPECT_THAT(completed, testing::ElementsAre(2, 1));
  EXPECT_THAT(Eye(), IsNear(kStartPosition, 0.001f));
}

TEST_F(CameraTest, ZeroDurationsAndAFrozenClockKeepThePoseFinite) {
  FinishIntro();
  // Dividing zero elapsed time by a zero duration gives NaN, and the EXPECT_NEAR on the length of
  // the forward vector fails for a NaN.
  Director().followSmoothTime = Director().jumpHumanTransitionDuration = 0;
  Director().StartFollowingJumpHuman(ObjectAt({}));
  Director().TriggerShake(1, 0);
  Time::SetScale(0);
  RunFrames(3);
  EXPECT_THAT(Eye(), IsNear(Director().followOffset, 0.001f));
  EXPECT_NEAR(Length(Camera::Main()->Object().Forward()), 1, 0.001f);
}

using CameraLensTest = PlayTest;

TEST_F(CameraLensTest, AFastFallZoomsAndBlursOnlyWhereTheTableSaysSo) {
  for (const bool isOn : {false, true}) {
    TestTable table{{"skipThrow"}, -150};
    if (isOn) table.switchedOn.insert(table.switchedOn.end(), {"enableDollyZoom", "enableMotionBlur"});
    Launch(table);
    DiveAt({0, -150, 20});
    // The lens is read ten units above the goal, while the diver is still falling; once the result
    // is in, the field of view has to equal its base exactly.
    ASSERT_TRUE(RunUntil([&] { return Diver().Position().y < -140; }));
    EXPECT_NEAR(Camera::Main()->fieldOfView, isOn ? Director().minFOV : Director().baseFOV, 1);
    EXPECT_NEAR(Director().globalVolume->motionBlur->intensity, isOn ? Director().maxMotionBlurIntensity : 0, 0.05f);

    RunUntilResult();
    EXPECT_EQ(Camera::Main()->fieldOfView, Director().baseFOV);
  }
}

}  // namespace
