/*
 * Plays small clips on a figure whose one animated bone rests 1 m up, and reads the outcome mostly
 * from that bone. Tests fill the shared graph, let the animator play it through Advance or whole
 * frames, and compare Lift, the bone's height above its rest. The first state added plays without
 * being asked for, so the order of AddState matters.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

Pose Lifted(float height) { return Pose().Shift("Arm", kUp * height); }

// Both keys are alike, so the height stays constant and a blend of two such clips shows its
// weights directly.
AnimationClip Holding(float height) { return {.keys = {{0, Lifted(height)}, {1, Lifted(height)}}}; }

class AnimatorTest : public EngineTest {
 protected:
  Animator& Animate() {
    // The graph is shared, so states added after this call can still be played.
    return figure.Add<Animator>([this](Animator& animator) { animator.graph = graph; });
  }
  float Lift() const { return arm.LocalPosition().y - 1; }

  std::shared_ptr<AnimationGraph> graph = std::make_shared<AnimationGraph>();
  SceneObject& figure = Scene::Create("Figure");
  SceneObject& arm = figure.AddChild("Trunk").AddChild("Arm", kUp);
};

TEST_F(AnimatorTest, KeysAreEasedFromTheRestPoseAndTheLastIsHeld) {
  // After 0.5 s of 2 the progress is 0.25. In squares it, Out gives 1 - 0.75 * 0.75, and InOut
  // gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const std::pair<Ease, float> cases[] = {
      {Ease::Linear, 0.25f}, {Ease::In, 0.0625f}, {Ease::Out, 0.4375f}, {Ease::InOut, 0.15625f}};
  Animator& animator = Animate();
  for (const auto& [ease, share] : cases) {
    const std::string name = std::to_string(share);
    // A full turn ends in the rest rotation, so it shows only if the angle itself is eased.
    graph->AddState(name, {.keys = {{0, {}}, {2, Lifted(1).Turn("Arm", 0, 360), ease}}});
    animator.Play(name, 0);
    animator.Advance(0.5f);
    EXPECT_NEAR(Lift(), share, 1e-5f);
    EXPECT_LT(Angle(arm.LocalRotation(), Euler(0, 360 * share, 0)), 0.1f);
    animator.Advance(5);
    EXPECT_FLOAT_EQ(Lift(), 1);
  }
}

TEST_F(AnimatorTest, FlowKeepsItsSpeedThroughAKeyAndAcrossTheLoopsSeam) {
  graph->AddState("Bob", {.keys = {{0, Lifted(0)}, {1, Lifted(1)}, {3, Lifted(-1)}, {4, Lifted(0)}}, .loops = true});
  Animator& animator = Animate();
  animator.Advance(3.99f);
  EXPECT_NEAR(Lift(), -0.01f, 1e-3f);
  animator.Advance(0.02f);
  EXPECT_NEAR(Lift(), 0.01f, 1e-3f);
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames();
    // The keys at 1 and -1 are turning points, and a curve with any slope left there would swing
    // past them.
    ASSERT_LE(std::abs(Lift()), 1.0001f);
  }
}

TEST_F(AnimatorTest, FlagsTriggersAndEndsLeadThroughTheGraph) {
  graph->AddState("Idle", Holding(0)).AddState("Leap", Holding(1)).AddState("Fall", Holding(2));
  graph->AddTransition("Idle", "Leap", When::True("Jump"), 0.5f)
      .AddTransition("Leap", "Fall", When::Finished())
      .AddTransition("Fall", "Idle", When::Triggered("Land"));
  Animator& animator = Animate();
  animator.SetTrigger("Land");  // Nothing takes it now, so it must not fire later.
  animator.SetBool("Jump", true);
  // Half of the 0.5 s fade from height 0 to height 1 gives 0.5.
  animator.Advance(0.25f);
  EXPECT_EQ(animator.CurrentState(), "Leap");
  EXPECT_FLOAT_EQ(Lift(), 0.5f);

  RunSeconds(2);
  EXPECT_EQ(animator.CurrentState(), "Fall");
  // Left true, it would lead out of Idle again.
  animator.SetBool("Jump", false);
  animator.SetTrigger("Land");
  RunFrames();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AParameterMixesClipsAndTheirRootMotion) {
  AnimationClip walk = Holding(2);
  walk.rootVelocity = kForward * 4.0f;
  graph->AddBlendState("Move", "Speed", {{0, Holding(0)}, {2, walk}});
  Animator& animator = Animate();
  figure.SetRotation(Euler(0, 90, 0));
  // A speed of 0.5 between 0 and 2 weighs the walk by 0.25: height 0.25 * 2 = 0.5, root speed 0.25
  // * 4 = 1 m/s.
  animator.SetFloat("Speed", 0.5f);
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(Lift(), 0.5f);
  EXPECT_EQ(figure.Position(), Vec3());

  animator.applyRootMotion = true;
  animator.Advance(0.25f);
  EXPECT_THAT(figure.Position(), IsNear(kRight * 0.25f, 1e-4f));
}

TEST_F(AnimatorTest, EventsFireOnceForEachPassAndMayDestroyTheFigure) {
  graph->AddState("Walk", {.keys = {{0, {}}, {1, {}}}, .loops = true, .events = {{0, "Step"}, {0.5f, "Step"}}});
  graph->AddState("Bow", {.keys = {{0, {}}, {1, {}}}, .events = {{1, "Done"}, {1, "Step"}}});
  Animator& animator = Animate();
  int steps = 0;
  const Handle<SceneObject> handle = figure;
  animator.OnEvent("Step", [&steps] { ++steps; });
  animator.OnEvent("Done", [handle] { handle->DestroyNow(); });
  // The passes fall at 0, 0.5, 1, 1.5, 2 and 2.5 s, which makes six.
  RunSeconds(2.75f);
  EXPECT_EQ(steps, 6);

  // Done comes first and destroys the figure, so the Step at the same moment must stay unheard.
  animator.Play("Bow");
  RunSeconds(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(steps, 6);
}

TEST_F(AnimatorTest, SwitchedOffItLeavesTheBonesAndThenBeginsAnew) {
  graph->AddState("Idle", Holding(0.5f)).AddState("Throw", Holding(1));
  Animator& animator = Animate();
  EXPECT_FLOAT_EQ(Lift(), 0.5f);
  animator.Play("Throw");
  RunSeconds(0.5f);
  animator.SetEnabled(false);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Lift(), 1);

  animator.SetEnabled(true);
  // An unknown name costs a warning, and the arm stands at Idle's height before any frame has run.
  animator.Play("Missing");
  EXPECT_FLOAT_EQ(Lift(), 0.5f);
  EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("Missing")));
}

}  // namespace
