/*
 * Plays the shipped levels on their real cliffs to make sure that a goal can be seen and reached
 * wherever a throw may put it. A grid of throws is traced first, one real throw then brings the
 * game to the aiming view, and every landing found is judged from that camera. A separate test
 * follows a boat as the water falls between two levels.
 */
#include "content/goal/goal_marker.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/play_test.h"
#include "throwing/rock_controller.h"

namespace {

constexpr int kLevels = 40;

/// The shipped level of this number.
class LevelTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  struct Landing {
    Flick flick;
    Vec3 goal;
  };

  /// Where the forward throws come down that touch nothing and leave room for the whole goal.
  std::vector<Landing> LandingsOnOpenWater() const {
    std::vector<Landing> landings;
    // 13 headings with 11 strengths each give 143 throws. A landing counts if no ground lies
    // within the goal's radius and the path keeps half a metre clear.
    for (float heading = -30; heading <= 30; heading += 5) {
      for (int tenths = 0; tenths <= 10; ++tenths) {
        const Flick flick{heading, Progress(tenths, 10)};
        const Path path = StonePath(*View().StoneInHand(), flick, View().WaterHeight());
        const Vec3 goal = WithY(path.back(), View().WaterHeight());
        const bool isOpen = !Physics::IsAnyInSphere(goal, kGoalRadius, MaskOf(Layer::kGround), Triggers::Ignore);
        if (isOpen && IsClear(path, 0.5f)) landings.push_back({flick, goal});
      }
    }
    return landings;
  }

  static bool IsOnScreen(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    // A point behind the camera can still project into the rectangle, so its depth must be
    // positive as well.
    return seen.z > 0 && Rect{{0.02f, 0.1f}, {0.98f, 0.88f}}.Contains(Vec2(seen));  // Between the banner and the HUD.
  }

  static bool IsHidden(Vec3 point) {
    const Vec3 eye = Camera::Main()->Object().Position();
    const Ray sight{eye, Normalized(point - eye)};
    // The ray ends at the point, so land beyond it does not count as hiding it.
    return Physics::CastRay(sight, Distance(eye, point), MaskOf(Layer::kGround), Triggers::Ignore).has_value();
  }
};

TEST_P(LevelTest, EveryGoalOnOpenWaterIsInSightAndWithinReach) {
  LaunchWith([] { SaveReachedLevel(GetParam()); });
  const std::vector<Landing> landings = LandingsOnOpenWater();
  ASSERT_GE(landings.size(), 15U) << "too little open water";

  // One throw from the middle of the list stands for the rest: it is needed to reach the aiming
  // phase, whose camera the checks below use.
  const Landing& thrown = landings[landings.size() / 2];
  ThrowStone(thrown.flick);
  RunUntilPhase(Phase::ReadyToDive);
  driver->RunSeconds(1);
  driver->AimAt(Goal());
  ASSERT_EQ(CurrentPhase(), Phase::Aiming);

  const float reach = ParabolicJumpTrajectory::Instance->maxJumpDistance;
  for (const auto& [flick, goal] : landings) {
    const Vec3 offset = Horizontal(goal - kStand);
    const std::string where = fmt::format("the goal at x {:.1f}, z {:.1f}", offset.x, offset.z);
    EXPECT_TRUE(IsOnScreen(goal)) << where;
    EXPECT_FALSE(IsHidden(goal)) << where;
    EXPECT_LT(Length(offset), reach) << where;
  }
}

// The end of the range is exclusive, hence the + 1 to include level 40.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelTest, testing::Range(1, kLevels + 1), testing::PrintToStringParamName());

TEST_F(PlayTest, WhatLiesOnTheWaterFollowsTheTide) {
  LaunchWith([] { SaveReachedLevel(4); });
  const float highWater = View().WaterHeight();
  const Handle<SceneObject> boat = Scene::FindNamed("Boat");
  ThrowStone();
  DiveAt(Goal());
  RunUntilNextAttempt();
  driver->RunSeconds(5);

  ASSERT_LT(View().WaterHeight(), highWater - 2);
  // The handle was taken in the level before, so it holds only if the boat was kept and not built
  // anew.
  ASSERT_TRUE(boat) << "the two levels share their cliff";
  EXPECT_NEAR(boat->Position().y, View().WaterHeight(), 0.6f);
  EXPECT_FLOAT_EQ(Scene::FindNamed("Tide")->Position().y, View().WaterHeight());
}

}  // namespace
