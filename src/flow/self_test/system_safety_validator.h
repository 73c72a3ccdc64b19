#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class RagdollImpactEffects;

struct ValidationResult {
  double timestamp = 0;  ///< Game time.
  std::string testName;
  bool passed = false;
  std::string details;
  std::string recommendation;  ///< Empty when there is none.
};

/// A development aid: probes the rock manager, the effects and the stage cleanup, and logs what it finds.
///
/// - system_safety_validator.cpp runs the sequence and keeps the results.
/// - system_safety_validator_stress.cpp puts the effects under load.
/// - system_safety_validator_cleanup.cpp looks for what a stage cleanup left behind.
class SystemSafetyValidator : public Component {
 public:
  bool enableAutomaticValidation = false;
  float validationInterval = 5;  ///< Seconds.
  bool showDetailedLogs = true;
  bool runStressTests = false;
  bool testMultipleRockScenario = false;
  bool testRapidEffectTrigger = false;
  bool testStateConsistency = false;

  /// Does not count as a run, so the timer may start another beside it.
  void RunManualValidation();
  void ShowResults() const;
  void ClearResults();
  void ValidateStageCleanupSystem();
  void TestStageCleanupSystem();
  void CheckCriticalStates() const;

  void RecordResult(std::string testName, bool passed, std::string details, std::string recommendation = {});
  const std::vector<ValidationResult>& Results() const { return _results; }

 private:
  /// What a check reports, either way.
  struct Wording {
    std::string passed;
    std::string failed;
    std::string recommendation;  ///< On failure.
  };

  void OnStart() override;
  void Judge(std::string testName, bool passed, Wording wording);
  void JudgeAtomicOperations();
  void JudgeRockState(std::string testName, bool passed, Wording wording);
  void JudgeLoad(std::string testName, int exceptions, std::string detailsWhenPassed);

  Routine RunOnTimer();
  Routine Validate();
  Routine ValidateBallManager();
  Routine ValidateEffects();
  Routine ValidateState();
  Routine TestMultipleRespawn();
  Routine TestStateConsistency();
  Routine TestMultipleRockDetection();

  Routine TestRapidEffects();
  Routine RunStressTests();
  Routine TestConcurrentOperations();
  Routine SimulateOperation(std::string_view operation);
  Routine TestMemory();

  Routine ValidateCleanupLater();

  bool _isValidating = false;
  int _validationCount = 0;
  std::vector<ValidationResult> _results;
  Handle<RagdollImpactEffects> cachedRagdollEffects;
};
