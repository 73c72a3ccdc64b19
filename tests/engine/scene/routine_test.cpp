/*
 * Checks when routines resume, stop and fail, by the order and frame of the notes they leave. The
 * fixture's coroutines write to a shared journal through Note, which adds the frame number; the
 * tests start them on the owner, run frames and compare the whole journal. Frames last 0.1 s, so
 * waits convert directly into frame counts.
 */
#include "engine/core/scope_exit.h"
#include "support/engine_test.h"
#include "support/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() { host.frameSeconds = 0.1f; }
  // The engine must go while the journal still exists: routines that are still suspended are
  // destroyed with it, and their scope exits write notes.
  ~RoutineTest() override { engine.reset(); }

  void Note(std::string_view what) { journal.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

  Routine EveryWait() {
    Note("begin");
    co_await WaitSeconds(0);
    Note("zero");
    co_await WaitSeconds(0.2f);
    Note("game");
    co_await WaitRealSeconds(0.2f);
    Note("real");
    co_await EndOfFrame();
    Note("end");
    co_await EndOfFrame();
    Note("end");
  }

  Routine Sleep(float seconds) {
    // Runs both when the routine ends and when it is destroyed while waiting; in the latter case
    // "left" appears without "woke".
    const ScopeExit note([this] { Note("left"); });
    co_await WaitSeconds(seconds);
    Note("woke");
  }

  Routine SleepAsAStep() {
    // Awaited directly, Sleep is a step of this routine and stops with it. AwaitStarted instead
    // starts a routine of its own, which can be stopped separately through the handle.
    co_await Sleep(0.3f);
    Note("parent");
  }

  Routine AwaitStarted() {
    handle = owner->StartRoutine(Sleep(0.3f));
    co_await handle;
    Note("parent");
  }

  Routine EndItself(bool byDestroying) {
    // Lets StartRoutine return first, so that the test has stored the handle before it is used
    // below.
    co_await NextFrame();
    byDestroying ? owner->Object().DestroyNow() : handle.Stop();
    Note("finished the step");
    co_await NextFrame();
    Note("went on");
  }

  static Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }

  Routine FailInAStep() {
    co_await Fail();
    Note("went on");
  }

  Handle<Probe> owner = Scene::Create("Owner").Add<Probe>();
  RoutineHandle handle;
  std::vector<std::string> journal;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  Time::SetScale(0.5f);
  owner->StartRoutine(EveryWait());
  owner->SetEnabled(false);  // Does not stop it.
  RunFrames(10);
  // At half speed a frame adds 0.05 s of game time, so 0.2 s takes four frames, from 1 to 5. Real
  // time takes two, to 7. The first EndOfFrame still falls in frame 7.
  EXPECT_THAT(journal, ElementsAre("begin@0", "zero@1", "game@5", "real@7", "end@7", "end@8"));
}

TEST_F(RoutineTest, AParentGoesOnInTheFrameInWhichItsChildEnds) {
  owner->StartRoutine(SleepAsAStep());
  RunFrames(3);
  owner->StartRoutine(AwaitStarted());
  RunFrames(3);
  EXPECT_THAT(journal, ElementsAre("woke@3", "left@3", "parent@3", "woke@6", "left@6", "parent@6"));
}

TEST_F(RoutineTest, StoppingAChildRunsItsDestructorsAndLeavesTheParentRunning) {
  owner->StartRoutine(AwaitStarted());
  handle.Stop();
  // Stopping again does nothing: "left" is noted once.
  handle.Stop();
  RunFrames(5);
  EXPECT_THAT(journal, ElementsAre("left@0", "parent@1"));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesWithTheirStepsAndLetsNoneStart) {
  owner->StartRoutine(SleepAsAStep());
  owner->Object().SetActive(false);
  // The refused routine does not even run its first step, or "begin" would be in the journal.
  EXPECT_FALSE(owner->StartRoutine(EveryWait()).IsRunning());
  owner->Object().SetActive(true);
  RunFrames(5);
  EXPECT_THAT(journal, ElementsAre("left@0"));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfFinishesItsStep) {
  // Destroying comes last because it takes the owner with it.
  for (const bool byDestroying : {false, true}) {
    handle = owner->StartRoutine(EndItself(byDestroying));
    RunFrames(5);
  }
  EXPECT_THAT(journal, ElementsAre("finished the step@1", "finished the step@6"));
}

TEST_F(RoutineTest, AnExceptionInAStepEndsTheRoutineAndIsLoggedOnce) {
  handle = owner->StartRoutine(FailInAStep());
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(RoutineTest, ATweenEndsOnExactlyOneEvenWithoutADuration) {
  RunFrames();
  std::vector<float> seen;
  const auto record = [&seen](float t) { seen.push_back(t); };
  owner->StartRoutine(Tween(0, record));
  owner->StartRoutine(Tween(0.25f, record));
  RunFrames(5);
  // Steps of 0.1 / 0.25 give 0.4 and 0.8; the third would be 1.2 and is cut to exactly 1.
  EXPECT_THAT(seen, ElementsAre(1, testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1));
}

}  // namespace
