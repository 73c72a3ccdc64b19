/*
 * Runs the validator's checks against a launched stage, a bare scene and hand-placed strays, then
 * reads the outcome from its result list. The fixture builds a validator with the optional checks
 * switched on, starts a run and polls until the newest info line announces completion, so the
 * lists compared afterwards belong to a finished run. Tests that need finer control skip that
 * helper and call single checks or the timer instead.
 */
#include "flow/self_test/system_safety_validator.h"
#include "presentation/effects/blood_splash_effect.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SelfTestTest : public PlayTest {
 protected:
  void AddValidator() {
    validator = Scene::Create("Validator").Add<SystemSafetyValidator>([](SystemSafetyValidator& all) {
      all.runStressTests = all.testMultipleRockScenario = true;
      all.testRapidEffectTrigger = all.testStateConsistency = true;
    });
  }

  // A failed wait leaves just this helper, because a fatal assertion returns from the function it
  // stands in; the expectations after the call still run.
  void Validate() {
    AddValidator();
    RunFrames();
    validator->RunManualValidation();
    ASSERT_TRUE(RunUntil([this] { return Infos().back().starts_with("✅ システム安全性検証完了"); }));
  }

  // Keeps the stored order and any duplicates, so a test can check the sequence of checks or count
  // how often one was recorded.
  std::vector<std::string> Names(bool passed) const {
    std::vector<std::string> names;
    for (const ValidationResult& result : validator->Results()) {
      if (result.passed == passed) names.push_back(result.testName);
    }
    return names;
  }

  Handle<SystemSafetyValidator> validator;
};

TEST_F(SelfTestTest, TheGamePassesEveryCheckInOrder) {
  Launch(TestTable{});
  Validate();
  EXPECT_THAT(Names(true),
              ElementsAre("BallManager_AtomicOperations", "BallManager_MultipleRespawn", "EffectSystem_RapidTrigger",
                          "EffectSystem_DuplicatePrevention", "StateManager_ConsistencyCheck",
                          "StateManager_MultipleRockDetection", "StateManager_Consistency", "CacheSystem_Efficiency",
                          "StressTest_ConcurrentOperations", "StressTest_MemoryLeaks"));
}

// The stage is not launched here, so the ball checks have nothing to work on.
TEST_F(SelfTestTest, AMissingRockManagerAndAnEffectThatThrowsFailTheirChecks) {
  auto& blood = Scene::Create("Blood").Add<BloodSplashEffect>();
  RunFrames();
  blood.useCustomPrefab = true;
  blood.bloodEffectPrefab = MakeTemplate("Broken", [](SceneObject&) { throw std::runtime_error("broken"); });
  Validate();
  EXPECT_THAT(Names(false),
              ElementsAre("BallManager_AtomicOperations", "BallManager_MultipleRespawn", "EffectSystem_RapidTrigger",
                          "StateManager_Consistency", "StressTest_ConcurrentOperations"));
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("broken")));
}

// About five ticks of one second fall due in the 5.9 seconds, yet the ball check is recorded once.
// It fails for want of a launched stage, which is why it is counted among the failures.
TEST_F(SelfTestTest, TheTimerSkipsItsTicksWhileARunIsUnderWay) {
  AddValidator();
  validator->enableAutomaticValidation = true;
  validator->validationInterval = 1;
  RunSeconds(0.9f);
  EXPECT_THAT(validator->Results(), IsEmpty());
  RunSeconds(5);
  EXPECT_EQ(std::ranges::count(Names(false), "BallManager_AtomicOperations"), 1);
}

TEST_F(SelfTestTest, TooManyStraysFailTheCleanupCheckUntilTheyAreSwept) {
  Launch(TestTable{});
  AddValidator();
  for (int i = 0; i < 6; ++i) Scene::Create("Dust");
  validator->ValidateStageCleanupSystem();
  EXPECT_THAT(Names(false), ElementsAre("StageCleanupSystem"));

  // Without this the failure above would stay in the list beside the second check's result.
  validator->ClearResults();
  validator->TestStageCleanupSystem();
  RunSeconds(1.1f);
  EXPECT_THAT(Names(true), ElementsAre("StageCleanupSystem"));
}

}  // namespace
