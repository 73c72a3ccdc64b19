// What the scene shows a player beyond the rules.

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/ui/widgets/label.h"
#include "support/play_test.h"

namespace {

std::string Lesson() {
  const Handle<Label> caption = Scene::FindNamed("Lessons")->GetInChildren<Label>();
  // Returns an empty string when the object holds no label, so a missing caption and a blank one
  // pass the same checks.
  return caption ? caption->Text() : "";
}

TEST_F(PlayTest, CaptionsTalkABeginnerThroughTheFirstThreeLevels) {
  Launch();
  EXPECT_EQ(Lesson(), "Swipe up to throw");
  ThrowStone();
  EXPECT_EQ(Lesson(), "Hold and drag to aim");
  driver->AimAt(Goal() + Vec3{3, 0, 0});
  EXPECT_EQ(Lesson(), "Aim at the ring");
  driver->AimAt(Goal());
  EXPECT_EQ(Lesson(), "Let go to dive!");
  Release();
  RunUntilPhase(Phase::Diving);
  EXPECT_EQ(Lesson(), "");

  LaunchWith([] { SaveReachedLevel(4); });
  EXPECT_EQ(Lesson(), "");
}

TEST_F(PlayTest, TheGoalFloatsOnUntilTheNextAttempt) {
  Launch(TestTable{.switchedOn = {kAimed}});
  ThrowStone();
  DiveAt(Goal() + Vec3{6, 0, 0});
  RunUntilResult();
  RunSeconds(0.5f);
  EXPECT_TRUE(Scene::FindNamed("Buoy"));
  RunUntilAttempt();
  EXPECT_FALSE(Scene::FindNamed("Buoy"));
}

TEST_F(PlayTest, AStruckDiverCrumplesWithoutASnapAndIsShownOnce) {
  Launch({.switchedOn = {kAimed}, .furnish = [](SceneObject& cliff) { AddBlock(cliff, {30, -20, 10}, {40, 2, 60}); }});
  ThrowStone();
  DiveAt({20, -44, 10});
  const auto shownHeight = [] {
    auto skins = Scene::FindAll<SkinnedMeshRenderer>();
    std::erase_if(skins, [](auto skin) { return !skin->IsEnabled(); });
    // EXPECT is used because ASSERT cannot leave a lambda that returns a value; at(0) then throws
    // if no renderer is enabled.
    EXPECT_EQ(skins.size(), 1u);
    const Bounds bounds = skins.at(0)->WorldBounds();
    return bounds.max.y - bounds.min.y;
  };

  float height = 0;
  // The comma stores the height and yields false on each frame before the ragdoll phase, so the
  // loop below starts from the last height seen before the switch and its first comparison spans
  // it.
  ASSERT_TRUE(RunUntil([&] { return CurrentPhase() == Phase::Ragdoll || (height = shownHeight(), false); }));
  for (int frame = 0; frame < 40; ++frame) {
    // exchange returns the old height after storing the new one, which gives one comparison per
    // frame.
    const float before = std::exchange(height, shownHeight());
    EXPECT_NEAR(height, before, 0.4f) << "frame " << frame;
    RunFrames();
  }
}

}  // namespace
