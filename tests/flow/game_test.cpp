/*
 * Runs the game's main scene on level data written by the test, and moves it from one attempt to
 * the next. Load() turns the fixture's levels and switches into JSON assets, so both have to be
 * set before it is called. The waiting helpers advance frames until the managers report the wanted
 * state. Their ASSERTs leave only the helper itself, and the calling test goes on after a failure.
 */
#include "flow/game_test.h"

#include "content/cliffs/stand.h"
#include "content/game.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/parabolic_jump_trajectory.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "flow/scene_contract.h"
#include "flow/water/goal_sphere_system.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/ball_manager.h"

namespace {

// The last part of each path is the name by which a Level picks its cliff.
void RegisterBareCliffs() {
  for (const char* path : {"Test/A", "Test/B"}) Assets::RegisterTemplate(path, [](auto& cliff) { AddStand(cliff); });
  Assets::RegisterTemplate("Test/WalkOff", [](SceneObject& cliff) { AddStand(cliff, StandEdge::WalkOffJump); });
  Assets::RegisterTemplate("Test/Ledge", [](SceneObject& cliff) {
    AddStand(cliff);
    SceneObject& ledge = cliff.AddChild("Ledge", kStandPosition + Vec3{0, -11, 0});
    ledge.tag = Tag::kCliff;
    ledge.Add<BoxCollider>().size = {200, 2, 200};
  });
}

}  // namespace

void GameTest::Load() {
  std::vector<std::string> paths;
  for (const Level& level : levels) {
    const std::string path = fmt::format("Test/Level{}", paths.size());
    // Doubled braces are fmt's escape for single ones.
    Assets::Provide(path + ".json", fmt::format(R"({{"cliffPrefabPath": "Test/{}", "waterHeight": {}}})", level.cliff,
                                                level.waterHeight));
    paths.push_back('"' + path + '"');
  }
  // The switches are raw JSON members. Their comma is added only when there are some, because a
  // trailing one would not be valid JSON.
  Assets::Provide("LevelTables/20.json", fmt::format(R"({{"levelDataPaths": [{}]{}{}}})", fmt::join(paths, ","),
                                                     switches.empty() ? "" : ",", switches));
  RegisterContent();
  RegisterBareCliffs();
  LoadMainScene();
}

void GameTest::Launch() {
  Load();
  RunUntilReady();
}

void GameTest::RunUntilReady() {
  RunFrames();
  ASSERT_TRUE(RunUntil([] {
    if (!Game().CanThrow() || Levels().IsLoading()) return false;
    // Without a throw there is no stone to wait for, so the camera following its target marks the
    // start instead.
    return TableEnables(&LevelTable::skipThrow) ? CameraManager::Instance->IsFollowingTarget() : bool(StoneInHand());
  }));
  RunSeconds(0.25f);  // For the preload, and the camera's return.
}

void GameTest::RunUntilOutcome() {
  ASSERT_TRUE(RunUntil([] { return !Game().CanThrow(); }));
}

void GameTest::RunUntilNextAttempt() {
  // The outcome has to come first. Straight after a throw the game may still look ready, and
  // RunUntilReady() could return within the old attempt.
  RunUntilOutcome();
  RunUntilReady();
}

Handle<SceneObject> GameTest::Throw(Vec2 swipe, float seconds) {
  const Handle<SceneObject> stone = StoneInHand();
  Swipe(kMidScreen, kMidScreen + swipe, seconds);
  // An EXPECT, since ASSERT cannot be used in a function that returns a value. The stone stops
  // being kinematic when it leaves the hand.
  EXPECT_TRUE(RunUntil([stone] { return !stone->Get<RigidBody>()->IsKinematic(); }, 2));
  return stone;
}

void GameTest::ThrowAndLand() {
  Throw();
  ASSERT_TRUE(RunUntil([] { return Water().goalSphereSystem->HasGoalSphere(); }));
  RunSeconds(0.6f);
}

void GameTest::DiveAt(Vec3 target) {
  const Vec3 start = Diver().Position();
  const Vec3 direction = Normalized(HorizontalDirection(target - start) + kUp);
  float slow = 0, fast = 40;
  // Halves the range of speeds for a launch at 45 degrees until the landing matches the target's
  // distance. From 40 down to 0.001 takes 16 rounds. It relies on a faster dive landing farther
  // out, and a target beyond the reach of speed 40 simply gets about 40.
  while (fast - slow > 0.001f) {
    const float speed = (slow + fast) / 2;
    const Vec3 landing = ParabolicJumpTrajectory::SimulateLandingPosition(start, direction * speed, target.y);
    (Length(Horizontal(landing - start)) < Length(Horizontal(target - start)) ? slow : fast) = speed;
  }
  Diver().Get<JumpHumanFlickJumpController>()->ExecuteParabolicJump(direction * slow);
}

void GameTest::ClearLevel() {
  Game().OnLevelComplete();
  RunUntilReady();
}

Handle<SceneObject> GameTest::StoneInHand() { return BallManager::Instance->GetThrowableRockToProtect(); }

// Needs an active goal; before the stone has made one there is no first element.
Vec3 GameTest::Goal() { return Water().goalSphereSystem->GetActiveGoalSpheres().at(0)->Position(); }
