/*
 * Checks the life of scene objects: the order of component callbacks, destruction, handles, poses,
 * scene changes and time. Probes added through AddProbe write "name.callback" into the fixture's
 * journal, and the tests compare it after running frames. TakeJournal also empties it, so each
 * comparison covers only what happened since the last take.
 */
#include "engine/core/per_launch.h"
#include "support/engine_test.h"
#include "support/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SceneTest : public EngineTest {
 protected:
  // Makes a frame at normal speed hold one physics step, so each probe's "step" appears once per
  // frame.
  SceneTest() { host.frameSeconds = Time::kBasePhysicsStep; }
  // Probes point to the journal and write to it when destroyed, so the engine must go before the
  // fixture's members do.
  ~SceneTest() override { engine.reset(); }

  Probe& AddProbe(SceneObject& object, const std::string& name) {
    // The function sets up the probe before its first callback, so that "create" is already
    // recorded under its name.
    return object.Add<Probe>([&](Probe& probe) {
      probe.name = name;
      probe.journal = &journal;
    });
  }
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

TEST_F(SceneTest, ATemplateIsBuiltWholeAndThenCalledInTheOrderOfAdding) {
  const Template pair = MakeTemplate("Pair", [this](SceneObject& root) {
    AddProbe(root.AddChild("Child"), "a");
    AddProbe(root, "b");
    EXPECT_THAT(journal, IsEmpty());
  });
  EXPECT_EQ(Scene::Instantiate(pair).name, "Pair(Clone)");
  // The child's probe was added first, so it comes before its parent's. Every "create" precedes
  // the first "enable", so a component can find the others created when it is enabled.
  EXPECT_THAT(TakeJournal(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
  RunFrames();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a.start", "b.start", "a.step", "b.step", "a.frame", "b.frame", "a.after", "b.after"));
}

TEST_F(SceneTest, AnInactiveCopyWaitsAndADisabledComponentDoesNotStart) {
  const Template sleeper =
      MakeTemplate("Sleeper", [this](SceneObject& root) { AddProbe(root, "a").SetEnabled(false); });
  SceneObject& object = Scene::Instantiate(sleeper, {.active = false});
  RunFrames();
  EXPECT_THAT(journal, IsEmpty());
  // Find passes over components on inactive objects.
  EXPECT_FALSE(Scene::Find<Probe>());

  object.SetActive(true);
  RunFrames();
  // Activation creates even a disabled component, but "enable" and "start" wait until it is
  // enabled.
  EXPECT_THAT(TakeJournal(), ElementsAre("a.create"));

  Scene::Find<Probe>()->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(TakeJournal(), ElementsAre("a.enable", "a.start", "a.step", "a.frame", "a.after"));
}

TEST_F(SceneTest, DeferredDestructionLeavesTheObjectAliveForTheFrame) {
  const Handle<SceneObject> object = Scene::Create("Doomed");
  const Handle<Probe> probe = AddProbe(object->AddChild("Child"), "a");
  RunFrames();
  TakeJournal();

  object->Destroy();
  // A second request changes nothing: "destroy" is recorded once, after the frame's other
  // callbacks.
  object->Destroy();
  RunFrames();
  EXPECT_THAT(journal, ElementsAre("a.step", "a.frame", "a.after", "a.disable", "a.destroy"));

  // New objects may reuse the slots of the destroyed ones. The old handles must still count as
  // empty rather than lead to the newcomers.
  AddProbe(Scene::Create("Takes the freed slots"), "b");
  EXPECT_FALSE(object);
  EXPECT_THROW(probe->SetEnabled(false), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayDestroyItsWholeFamilyInsideAnyCallback) {
  for (const std::string_view moment : {"create", "enable", "start", "step", "frame", "after", "disable", "destroy"}) {
    const Handle<SceneObject> root = Scene::Create("Root");
    AddProbe(*root, "bystander");
    const Handle<SceneObject> child = root->AddChild("Child");
    child->Add<Probe>([&](Probe& probe) {
      probe.action = [root, moment](Probe& self, std::string_view callback) {
        // The handle check keeps the action from reaching through a root that is already gone.
        if (callback != moment || !root) return;
        root->DestroyNow();
        // Writes to the probe after its own destruction, which requires its memory to last until
        // the callback returns.
        self.name = "its memory is still there";
      };
    });
    RunFrames();
    // For "disable" and "destroy" the frame above triggers nothing, so the child is destroyed here
    // to bring them about. For the other moments it is already gone.
    if (child) child->DestroyNow();
    RunFrames();
    EXPECT_FALSE(root) << moment;
    // Exactly one: the bystander is neither forgotten nor destroyed twice. Taking the journal also
    // clears it for the next moment.
    EXPECT_EQ(std::ranges::count(TakeJournal(), "bystander.destroy"), 1) << moment;
    EXPECT_THAT(Scene::Objects(Inactive::Include), IsEmpty());
  }
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Scene::Create("Faulty").Add<Probe>().action = [](Probe&, std::string_view callback) {
    // Using an empty handle throws. "Sound" was added after "Faulty", so its "frame" shows that
    // the remaining callbacks still ran.
    if (callback == "frame") Handle<Probe>()->SetEnabled(true);
  };
  AddProbe(Scene::Create("Sound"), "b");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("empty handle to a Probe"), HasSubstr("Faulty"))));
  EXPECT_THAT(journal, testing::Contains("b.frame"));
}

TEST_F(SceneTest, PosesFollowTheHierarchy) {
  SceneObject& parent = Scene::Create("Parent");
  SceneObject& child = parent.AddChild("Child", {0, 0, 1});
  const uint32_t version = child.PoseVersion();
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  // The turn takes the child's +Z offset to +X and the scale doubles it: 10 + 2 = 12.
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));
  EXPECT_NE(child.PoseVersion(), version);

  child.SetPosition({10, 4, 0});
  // The world height of 4 is halved by the parent's scale.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-5f));
  // A parent under its own child would form a loop, so this is refused.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);

  // Leaving the parent keeps the pose in the world, so the parent's turn and scale pass into the
  // child's own values.
  child.SetParent(nullptr);
  EXPECT_THAT(child.Position(), IsNear(Vec3(10, 4, 0), 1e-5f));
  EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ASceneChangeSparesWhatIsKeptButARelaunchNothing) {
  // A plain static would still hold 1 after the relaunch, since the process goes on; this one
  // returns to 0.
  static PerLaunch<int> visits;
  *visits = 1;
  const Handle<SceneObject> kept = Scene::Create("Kept"), dropped = Scene::Create("Dropped");
  kept->KeepAcrossScenes();
  Scene::Load([this] {
    AddProbe(Scene::Create("New"), "a");
    EXPECT_THAT(journal, IsEmpty());
  });
  EXPECT_THAT(journal, ElementsAre("a.create", "a.enable"));
  EXPECT_TRUE(kept && !dropped && *visits == 1);

  Relaunch();
  EXPECT_TRUE(!kept && *visits == 0);
}

TEST_F(SceneTest, TheTimeScaleSetsTheNumberOfPhysicsStepsAndAStallIsCutShort) {
  AddProbe(Scene::Create("Counter"), "a");
  Time::SetScale(0.5f);
  RunSeconds(2);
  // Two seconds at half speed are one second of game time, hence 50 steps of 0.02 s.
  EXPECT_EQ(std::ranges::count(TakeJournal(), "a.step"), 50);

  Time::SetScale(1);
  host.frameSeconds = 10;
  RunFrames();
  // Ten seconds in one frame would need 500 steps; the frame's time is capped, so only 16 run.
  EXPECT_EQ(std::ranges::count(TakeJournal(), "a.step"), 16);
}

TEST_F(SceneTest, NothingRunsWhilePaused) {
  AddProbe(Scene::Create("Sleeper"), "a");
  TakeJournal();
  host.status.isPaused = true;
  RunFrames(5);
  // "pause" is told once, not in each of the five frames.
  EXPECT_THAT(TakeJournal(), ElementsAre("a.pause"));
  host.status.isPaused = false;
  RunFrames();
  EXPECT_THAT(journal, testing::IsSupersetOf({"a.resume", "a.frame"}));
}

}  // namespace
