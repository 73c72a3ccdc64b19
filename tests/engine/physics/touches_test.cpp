/*
 * Launches bodies at floors, boxes and trigger zones and checks which touches are reported, to
 * whom and in what order. A test builds its scene, puts a TouchRecorder on the objects of
 * interest, runs simulated time and then reads the recorder: `contacts` for solid meetings,
 * `entries` for the names met through triggers. These lists keep growing while a test runs, so a
 * count covers everything since the recorder was added. Tests that loop over cases relaunch the
 * engine or destroy the stone between rounds, so that one round's objects do not disturb the next.
 */
#include "engine/physics/physics_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchesTest = PhysicsTest;

TEST_F(TouchesTest, AContactIsToldOnceToBothSidesAndToTheBody) {
  const auto& floor = AddFloor().Add<TouchRecorder>();
  SceneObject& root = Place("Root", {2, 1, 3});
  // The collider sits on the child and the body on the parent, so one impact concerns two objects
  // on the falling side, and both must hear of it.
  SceneObject& foot = root.AddChild("Foot");
  foot.Add<SphereCollider>();
  auto& body = root.Add<RigidBody>();
  body.SetVelocity(kDown * 30.0f);
  auto& heardByRoot = root.Add<TouchRecorder>();
  // A disabled recorder is still expected to hear its contact below.
  heardByRoot.SetEnabled(false);
  const auto& heardByFoot = foot.Add<TouchRecorder>();
  RunSeconds(3);
  body.AddForce(kDown, ForceMode::Impulse);  // Waking up is no new touch.
  RunSeconds(0.2f);

  // The first two counts are asserted because element 0 of these lists is read below.
  ASSERT_EQ(floor.contacts.size(), 1u);
  ASSERT_EQ(heardByRoot.contacts.size(), 1u);
  EXPECT_EQ(heardByFoot.contacts.size(), 1u);
  EXPECT_EQ(floor.contacts[0].other, "Foot");
  // The short fall adds only about 0.2 to the launch speed of 30, so the velocity told is the one
  // before the impact.
  EXPECT_THAT(floor.contacts[0].relativeVelocity, IsNear(kDown * 30.2f, 0.3f));
  EXPECT_THAT(heardByRoot.contacts[0].normal, IsNear(kUp, 0.01f));
  EXPECT_THAT(heardByRoot.contacts[0].point, IsNear(Vec3(2, 0, 3), 0.4f));
}

TEST_F(TouchesTest, AFastDiveEntersNestedTriggersFromTheOutsideIn) {
  // The water's top is at y = 0 (-5 + 10 / 2). Inner reaches up to 0.25 and Outer to 0.4, so a
  // stone from above meets Outer, Inner, Water, which is neither the order of creation nor its
  // reverse.
  AddBox("Water", {0, -5, 0}, {4000, 10, 4000}).isTrigger = true;
  AddZone("Inner", {0, 0.1f, 0}, 0.15f);
  AddZone("Outer", {0, 0.1f, 0}, 0.3f);
  // The start height shifts a little each round, so the crossings fall at different moments of the
  // simulation's steps; the order must not depend on that.
  for (float height = 3; height < 4; height += 0.07f) {
    SceneObject& stone = AddStone(kUp * height, kDown * 50.0f).Object();
    const auto& heard = stone.Add<TouchRecorder>();
    RunSeconds(0.2f);
    EXPECT_THAT(heard.entries, ElementsAre("Outer", "Inner", "Water")) << height;
    stone.DestroyNow();
  }
}

TEST_F(TouchesTest, TriggersGoByShapeAndNotByBounds) {
  const auto& heard = AddZone("Goal", {}, 2).Object().Add<TouchRecorder>();
  // The stone's centre passes 2.26 from the zone's centre (1.6 times the root of 2), outside the
  // radius of 2 but inside the box of half-side 2 around it.
  AddStone({1.6f, 5, 1.6f}, kDown * 50.0f);
  RunSeconds(0.3f);
  EXPECT_THAT(heard.entries, IsEmpty());
}

TEST_F(TouchesTest, AMovingTriggerMeetsSceneryAndOtherTriggersButNotItsOwnBody) {
  const auto& floor = AddFloor(-10).Add<TouchRecorder>();
  AddZone("Zone", {0, -5, 0}, 1);
  // A still trigger without a body; its name must not turn up in the floor's entries.
  AddZone("Buried", {50, -10, 0}, 1);
  SceneObject& probe = AddZone("Probe", {}, 0.5f).Object();
  // Probe and Core move with one body. Each reports Zone and Floor for itself, hence the doubled
  // names, but they do not report each other.
  probe.AddChild("Core").Add<SphereCollider>().isTrigger = true;
  probe.Add<RigidBody>().SetVelocity(kDown * 50.0f);
  const auto& heard = probe.Add<TouchRecorder>();
  RunSeconds(0.5f);
  EXPECT_THAT(heard.entries, ElementsAre("Zone", "Zone", "Floor", "Floor"));
  EXPECT_THAT(floor.entries, ElementsAre("Probe", "Core"));
}

// Still triggers are looked up by where they stood when last seen: one that is moved, grown through its scale or
// enabled once play has begun is met where it is now, by a query and by a falling stone alike.
TEST_F(TouchesTest, AStillTriggerIsMetWhereItIsNow) {
  struct Case {
    Vec3 start;
    std::function<void(SceneObject&)> change;
  };
  const Case cases[] = {{{-40, 2, 0},
                         [](SceneObject& goal) {
                           goal.SetPosition({0, 2, 0});
                         }},
                        {{-1, 2, 0}, [](SceneObject& goal) { goal.SetLocalScale(Vec3(30)); }},
                        {{-1, 2, 0},
                         [](SceneObject& goal) {
                           auto& sphere = *goal.Get<SphereCollider>();
                           sphere.radius = 3;
                           // Follows the direct write to `radius`, to announce the new shape.
                           sphere.Reshaped();
                         }},
                        {{0, 2, 0}, [](SceneObject& goal) { goal.SetActive(true); }}};
  for (const auto& [start, change] : cases) {
    Relaunch();
    // A row of other still triggers, ten units away in z, which neither the query nor the stone
    // may report.
    for (int i = 0; i < 40; ++i) AddZone("Zone", {2.0f * static_cast<float>(i), 2, 10}, 0.2f);
    SceneObject& goal = AddZone("Goal", start, 0.1f).Object();
    // Only the last case starts inactive. Comparing addresses works because `change` refers to the
    // array's own element; a loop over copies would never match.
    goal.SetActive(&change != &cases[3].change);
    RunFrames(3);

    change(goal);
    // No frame runs between the change and this query, so the new place must be known at once.
    EXPECT_EQ(Physics::CollidersInSphere({0, 2, 0}, 0.05f).size(), 1u) << start.x;
    SceneObject& stone = AddStone({0, 3, 0}, kDown * 20.0f).Object();
    const auto& heard = stone.Add<TouchRecorder>();
    RunSeconds(0.3f);
    EXPECT_THAT(heard.entries, ElementsAre("Goal")) << start.x;
  }
}

TEST_F(TouchesTest, EnablingInsideATriggerIsAnEntry) {
  const auto& heard = AddZone("Zone", {}, 5).Object().Add<TouchRecorder>();
  RigidBody& stone = AddStone({});
  stone.SetKinematic(true);
  RunFrames(10);
  EXPECT_EQ(heard.entries.size(), 1u);

  const Handle<Collider> collider = stone.Object().Get<Collider>();
  // Off and on again without a frame between still counts as leaving and entering, so the total
  // rises to 2.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  RunFrames(10);
  EXPECT_EQ(heard.entries.size(), 2u);
}

TEST_F(TouchesTest, IgnoredLayersRailsAndSwitchedOffBodiesFeelNothing) {
  const std::function<void(Collider&, RigidBody&)> ways[] = {
      [](Collider& ledge, RigidBody&) { ledge.isRail = true; },
      [](Collider&, RigidBody& stone) { stone.detectsCollisions = false; },
      [](Collider& ledge, RigidBody&) { Physics::SetLayersCollide(ledge.Object().layer = 5, 0, false); }};
  for (const auto& makeIntangible : ways) {
    Relaunch();
    RigidBody& stone = AddStone({0, 1, 0});
    const auto& heard = stone.Object().Add<TouchRecorder>();
    makeIntangible(AddBox("Ledge", {}, Vec3(1)), stone);
    RunSeconds(1);
    // A free fall of one second covers about 4.9, from y = 1 to about -3.9; a stone held up by the
    // ledge would stay above 0.
    EXPECT_LT(stone.Object().Position().y, -3);
    EXPECT_THAT(heard.contacts, IsEmpty());
  }
}

TEST_F(TouchesTest, AnObjectMayDestroyItselfInsideATouch) {
  const auto& floor = AddFloor().Add<TouchRecorder>();
  AddZone("Zone", {5, 0.3f, 0}, 0.2f);
  std::vector<Handle<SceneObject>> stones;
  // The stones at 0 and 2 meet the floor, while the one at 5 first meets the zone, so objects
  // vanish inside both kinds of report.
  for (const float x : {0.0f, 2.0f, 5.0f}) {
    SceneObject& stone = AddStone({x, 0.9f, 0}, kDown * 50.0f).Object();
    stone.Add<TouchRecorder>().onTouch = [self = Handle<SceneObject>(stone)] { self->DestroyNow(); };
    stones.emplace_back(stone);
  }
  AddStone({-5, 1, 0});
  RunSeconds(1);
  EXPECT_TRUE(std::ranges::none_of(stones, [](auto stone) { return static_cast<bool>(stone); }));
  ASSERT_THAT(floor.contacts, testing::Not(IsEmpty()));
  // The slower stone at -5 lands after the divers are gone. Its contact being the floor's last
  // shows that touches are still reported after the destructions.
  EXPECT_NEAR(floor.contacts.back().point.x, -5, 0.01f);
}

}  // namespace
