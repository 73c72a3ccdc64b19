/*
 * Walks a character over floors, rails and slopes and checks where it ends up. Walk moves it once
 * a frame with a steady downward pull, since Move does only what it is told.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_test.h"

namespace {

class CharacterControllerTest : public PhysicsTest {
 protected:
  void Walk(Vec3 velocity, float seconds) {
    for (float time = 0; time < seconds; time += Time::Delta()) {
      RunFrames();
      walker.Move((velocity + kDown * 2.0f) * Time::Delta());
    }
  }
  Vec3 Position() const { return walker.Object().Position(); }

  SceneObject& floor = AddFloor();
  // Starts 5 cm inside the floor, which it must climb out of.
  CharacterController& walker = Place("Walker", {0, -0.05f, 0}).Add<CharacterController>();
};

TEST_F(CharacterControllerTest, RisesOutOfTheGroundAndSlidesAlongARail) {
  AddBox("Rail", {0, 1, 2.5f}, {100, 2, 1}).isRail = true;
  Walk({3, 0, 3}, 2);
  // The rail's near face is at 2.5 - 0.5 = 2, so z stops one radius before it while x runs on to 3
  // * 2 = 6.
  EXPECT_THAT(Position(), IsNear(Vec3(6, 0, 2 - walker.radius), 0.06f));
  EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(CharacterControllerTest, StandsStillOnAGentleSlopeAndCannotClimbASteepOne) {
  floor.SetRotation(Euler(-20, 0, 0));
  // Lets it settle before its place is noted.
  Walk({}, 0.2f);
  const Vec3 stand = Position();
  Walk({}, 2);
  EXPECT_THAT(Position(), IsNear(stand, 1e-3f));
  Walk(kForward * 2.0f, 1);
  EXPECT_GT(Position().y, 0.5f);

  floor.SetRotation({});
  AddFloor().SetPose({0, 0, 5}, Euler(-60, 0, 0));
  Walk(kForward * 8.0f, 2);
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 4.8f), 0.1f));
}

TEST_F(CharacterControllerTest, EntersTriggersOnItsWayButNotAcrossATeleport) {
  AddZone("Near", {0, 1, 3}, 0.1f);
  AddZone("Far", {0, 1, 15}, 1);
  const auto& heard = walker.Object().Add<TouchRecorder>();
  // One move leaps over the whole zone, so the path must be swept, not just its end.
  walker.Move(kForward * 6.0f);
  RunFrames(3);
  walker.Move(kForward * 6.0f);
  // The jump from z = 12 to 18 crosses Far, which spans 14 to 16.
  walker.Object().SetPosition({0, 0, 18});
  RunFrames(3);
  EXPECT_THAT(heard.entries, testing::ElementsAre("Near"));
}

}  // namespace
