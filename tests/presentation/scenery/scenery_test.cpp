/*
 * Furnishes a cliff with moving props and checks their paths, their reactions to a dive and their
 * return on a retry. Builder functions are handed to the stage as `furnish`, and `Course` then
 * runs the game for a while and gives the box that an object moved through. Each such call moves
 * the game on, so courses measured one after another cover successive stretches of time.
 */
#include "content/scenery/scenery.h"

#include "content/figures/figures.h"
#include "content/stones/stones.h"
#include "flow/game_manager.h"
#include "presentation/decoration/global_flock.h"
#include "presentation/scenery/balloon_controller.h"
#include "presentation/scenery/helicopter_controller.h"
#include "presentation/scenery/rock_spawner.h"
#include "presentation/scenery/seagull_controller.h"
#include "presentation/scenery/shark_jumper.h"
#include "presentation/spectacle_test.h"

namespace {

class SceneryTest : public SpectacleTest {
 protected:
  static void AddOtherDiver(SceneObject& cliff) {
    const Vec3 feet = kStand + kRight * 12.0f;
    AddBlock(cliff, feet + Vec3(0, -0.5f, -1), {2, 1, 2.8f});
    BuildOtherDiver(cliff.AddChild("OtherDiver", feet), 1, NpcStoneTemplate());
  }

  // The balloon's and the helicopter's places are repeated as expected values in
  // `FlyingPropsKeepToTheirCourses`, so they have to be changed together.
  static void AddEverything(SceneObject& cliff) {
    AddBalloon(cliff, {-15, -20, 10});
    AddHelicopter(cliff, {20, -10, 30});
    AddGulls(cliff, {-12, 0, 0});
    AddLeapingShark(cliff, {-8, -14, 20}, 25);
    AddFishSchool(cliff, {8, -14, 20});
    AddBoat(cliff, {-10, -14, 5});
    AddFallingRocks(cliff, {-5, 0, 0});
    AddLamp(cliff, kStand - kForward);
    AddOtherDiver(cliff);
  }

  /// Where an object goes in that time.
  Bounds Course(const SceneObject& object, float seconds) {
    // The box starts as a single point at the object, so it encloses nothing but places where the
    // object has been.
    Bounds course{object.Position(), object.Position()};
    driver->afterFrame = [&] { course.Enclose(object.Position()); };
    driver->RunSeconds(seconds);
    driver->afterFrame = {};
    return course;
  }
};

TEST_F(SceneryTest, FlyingPropsKeepToTheirCourses) {
  LaunchStage({.furnish = AddEverything});
  const Bounds balloon = Course(Scene::Find<BalloonController>()->Object(), 8);
  EXPECT_THAT(balloon.min, IsNear(Vec3(-15, -20, 10), 0.01f));
  // The balloon's given place is the lowest point of its course: it rises 3 above it and does not
  // drift sideways.
  EXPECT_THAT(balloon.Size(), IsNear(kUp * 3.0f, 0.01f));

  const Bounds helicopter = Course(Scene::Find<HelicopterController>()->Object(), 6);
  // The helicopter's given place is the middle of its course, from which it sways 3 to either
  // side.
  EXPECT_THAT(helicopter.Center(), IsNear(Vec3(20, -10, 30), 0.01f));
  EXPECT_THAT(helicopter.Size(), IsNear(kRight * 6.0f, 0.01f));

  const SeagullController& gull = *Scene::Find<SeagullController>();
  // Radius and amplitude reach out from the middle, so the box is twice as large: a radius of 4
  // would give a width of 8.
  const Vec3 span{gull.circleRadius, gull.bobAmplitudeY, gull.circleRadius};
  EXPECT_THAT(Course(gull.Object(), 15).Size(), IsNear(span * 2.0f, 0.02f));
  const Vec3 before = gull.Object().Position();
  RunFrames();
  // The move over a single frame gives the direction of flight, and the gull's nose must point
  // along it to within 2 degrees.
  EXPECT_LT(Angle(Horizontal(gull.Object().Position() - before), gull.Object().Forward()), 2);
}

TEST_F(SceneryTest, ABalloonThatTheDiverHitsDropsAndIsBackAfterTheRetry) {
  LaunchStage({.furnish = [](SceneObject& cliff) { AddBalloon(cliff, {-30, -25, 0}); }});
  BalloonController& balloon = *Scene::Find<BalloonController>();
  Dive(6);

  // It is held in the diver's way until they meet.
  balloon.SetEnabled(false);
  ASSERT_TRUE(driver->RunUntil([this] { return Diver().Position().y < 0; }));
  balloon.Object().SetPosition(Diver().Position() + Vec3(1, -9, 1));
  // The end of the attempt also ends the wait, so a diver who misses the balloon makes the next
  // check fail at once.
  ASSERT_TRUE(driver->RunUntil([&] { return balloon.HasFallen() || View().IsAttemptOver(); }));
  ASSERT_TRUE(balloon.HasFallen());
  EXPECT_NEAR(Angle(balloon.Object().Up(), kUp), 30, 3);

  balloon.SetEnabled(true);
  // More than 3.5 within a second cannot be the usual bobbing, whose full height is 3.
  EXPECT_GT(Course(balloon.Object(), 1).Size().y, 3.5f);
  ASSERT_TRUE(driver->RunUntil([&] { return !balloon.HasFallen(); }));
  EXPECT_FALSE(GameManager::Instance->IsRestarting());
  EXPECT_THAT(balloon.Object().Up(), IsNear(kUp, 1e-4f));
  // The lowest point is the original place again, so neither the move by hand nor the drop has
  // shifted the course.
  EXPECT_THAT(Course(balloon.Object(), 8).min, IsNear(Vec3(-30, -25, 0), 0.01f));
}

TEST_F(SceneryTest, TheSharkLeapsAfterEachAimedJumpAndSwimsAgainOnTheRetry) {
  LaunchStage({.waterHeight = -14, .furnish = AddEverything});
  const SceneObject& shark = Scene::Find<SharkJumper>()->Object();
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_LT(Course(shark, 3).Size().y, 0.5f);
    // A miss, so the second pass is a retry of the same level with the same shark.
    Dive(-6);
    const Bounds leap = Course(shark, 2.5f);
    // Over water at -14 the leap starts from about -15.5 and has to rise above -9.
    EXPECT_NEAR(leap.min.y, -14 - 1.5f, 0.4f);
    EXPECT_GT(leap.max.y, -14 + 5);
    RunUntilNextAttempt();
  }
}

TEST_F(SceneryTest, OtherDiversNeverFailTheAttempt) {
  LaunchStage({.waterHeight = -14, .furnish = AddOtherDiver});
  // The hook is left on to the end, so it covers both the waiting and the player's own dive. A
  // failed `ASSERT_NE` leaves only the lambda, and the test plays on.
  driver->afterFrame = [this] { ASSERT_NE(CurrentPhase(), Phase::Failed); };
  driver->RunSeconds(30);
  // The player has not jumped yet, so a splash here proves that the other diver did and that the
  // hook had something to judge.
  EXPECT_GT(TimesPlayed("intoWater"), 0);
  Dive();
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

TEST_F(SceneryTest, NothingPilesUpOverTwoHundredAttempts) {
  LaunchStage({"Rockfall", -14, AddEverything});
  std::vector<size_t> objects;
  for (int attempt = 1; attempt <= 200; ++attempt) {
    // Every fourth dive hits the goal: 50 cleared levels and 150 retries, so both ways into the
    // next attempt are worn in.
    Dive(attempt % 4 == 0 ? 0 : -6);
    ASSERT_EQ(RunUntilResult(), attempt % 4 == 0 ? Phase::Cleared : Phase::Failed) << "attempt " << attempt;
    RunUntilNextAttempt();
    objects.push_back(Scene::Objects(Inactive::Include).size());
  }
  const std::span counts(objects);
  // The counts may vary from attempt to attempt, but not climb. One object left behind each time
  // would lift the last twenty about 180 above the first twenty.
  EXPECT_LE(std::ranges::min(counts.last(20)), std::ranges::max(counts.first(20)));

  // Two minutes without a dive: the rocks must stay few when no new attempt clears them away.
  driver->RunSeconds(120);
  EXPECT_LT(Scene::Find<RockSpawner>()->Rocks().size(), 4);
  EXPECT_THAT(Scene::Find<GlobalFlock>()->AllFish, testing::Each(testing::IsTrue()));
}

}  // namespace
