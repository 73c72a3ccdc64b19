/*
 * Runs single happenings without a manager, passing null for the first two arguments of
 * Initialize. The fixture attaches a controller to its actor, initializes it and starts it idling.
 * A test then triggers the action, checks for completion and, where a retry matters, resets the
 * controller.
 */
#include "engine/physics/rigid_body.h"
#include "presentation/happenings/rockfall_happening_controller.h"
#include "presentation/happenings/shark_happening_controller.h"
#include "presentation/happenings/ufo_happening_controller.h"
#include "support/engine_test.h"

namespace {

/// One happening in an otherwise empty scene.
class HappeningControllerTest : public EngineTest {
 protected:
  template <class T>
  T& Place(const Waypoints& path = {}) {
    T& happening = actor.Add<T>();
    happening.Initialize(nullptr, nullptr, path, 0);
    happening.StartIdling();
    return happening;
  }

  static Handle<SceneObject> Waypoint(Vec3 position) { return Scene::Create("Path").AddChild("Waypoint", position); }

  SceneObject& actor = Scene::Create("Actor");
};

TEST_F(HappeningControllerTest, AFastUfoPassesOverMissingWaypointsEndsItsPathAndIsBackForTheRetry) {
  auto& ufo = Place<UFOHappeningController>({Waypoint({0, 0, 10}), nullptr, Waypoint({7, 0, 10})});
  ufo.moveSpeed = 3 / host.frameSeconds;  // A step much longer than its reach.
  ufo.ExecuteAction();
  // At 3 units a frame the 17 units of path take about six frames, provided that an overshot
  // waypoint still counts as reached and the null one is passed over.
  ASSERT_TRUE(RunUntil([&] { return ufo.IsCompleted(); }, 1));
  EXPECT_THAT(actor.Position(), IsNear(Vec3(7, 0, 10), ufo.waypointReachDistance));

  ufo.ResetForRetry();
  RunFrames();
  EXPECT_THAT(actor.Position(), IsNear(Vec3(), ufo.hoverAmplitude));
}

TEST_F(HappeningControllerTest, ASharkThatWasStillWaitingAtTheRetryLeapsAgainAtTheNextJump) {
  const RigidBody& body = actor.Add<RigidBody>();
  auto& shark = Place<SharkHappeningController>();
  shark.baseDelay = 1;
  shark.ExecuteAction();
  RunSeconds(0.5f);
  shark.ResetForRetry();
  // The body is left falling, so upward speed after the next action has to come from a new leap.
  RunSeconds(5);
  ASSERT_LT(body.Velocity().y, 0);

  shark.ExecuteAction();
  // The limit is the one-second delay plus a little slack.
  ASSERT_TRUE(RunUntil([&] { return body.Velocity().y > 0; }, 1.1f));
  EXPECT_NEAR(body.Velocity().y, shark.jumpForce, 0.5f);
  EXPECT_TRUE(shark.IsCompleted());
}

TEST_F(HappeningControllerTest, ARockfallWithoutAnAimingLineCompletesWithNoRock) {
  auto& rockfall = Place<RockfallHappeningController>();
  rockfall.rockPrefab = MakeTemplate("Rock", [](SceneObject&) { ADD_FAILURE() << "a rock fell"; });
  rockfall.ExecuteAction();
  // No frame runs after the call, so the action has to complete at once.
  EXPECT_TRUE(rockfall.IsCompleted());
}

}  // namespace
