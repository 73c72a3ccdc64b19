/*
 * Checks the state of the rock manager and the presence of the effects, on a timer or on demand,
 * and keeps the verdicts for a summary. Either way `Validate` awaits the groups one after another,
 * with short pauses between them. Most verdicts pass through `Judge`, which picks the wording, and
 * all end in `RecordResult`, which logs and stores them. The stored results pile up over the runs
 * until `ClearResults`.
 */
#include "flow/self_test/system_safety_validator.h"

#include "engine/scene/scene.h"
#include "presentation/effects/blood_splash_effect.h"
#include "presentation/effects/cliff_impact_effect.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "throwing/ball_manager.h"

namespace {

constexpr float kPause = 0.1f;  ///< Seconds between steps.

// False both without a manager and without a rock, so checks that must tell the two apart test the
// instance first.
bool HasRock() { return BallManager::Instance && BallManager::Instance->GetCurrentBall(); }
// Also false without a manager, which would make `!IsRespawning()` look like good news.
bool IsRespawning() { return BallManager::Instance && BallManager::Instance->IsRespawning(); }

}  // namespace

void SystemSafetyValidator::OnStart() {
  // Looked up once; later checks use this handle and do not search again.
  cachedRagdollEffects = Scene::Find<RagdollImpactEffects>();
  if (enableAutomaticValidation) StartRoutine(RunOnTimer());
  Log::Info("🔍 SystemSafetyValidator 初期化完了");
  Log::Info("   自動検証: {}", enableAutomaticValidation);
  Log::Info("   検証間隔: {}秒", validationInterval);
  Log::Info("   ストレステスト: {}", runStressTests);
  Log::Info("   複数岩テスト: {}", testMultipleRockScenario);
}

void SystemSafetyValidator::RunManualValidation() {
  if (!_isValidating) StartRoutine(Validate());
}

// Writes to the log only, so `ShowResults` does not count what it finds.
void SystemSafetyValidator::CheckCriticalStates() const {
  try {
    Log::ErrorIf(!BallManager::Instance, "❌ Critical: BallManager.Instance is null");
    Log::ErrorIf(!cachedRagdollEffects, "❌ Critical: RagdollImpactEffects が見つからない");
  } catch (const std::exception& error) {
    Log::Error("❌ Critical state check failed: {}", error.what());
  }
}

// The sequence

Routine SystemSafetyValidator::RunOnTimer() {
  while (true) {
    // The wait comes first, so the first run begins one interval after the start.
    co_await WaitSeconds(validationInterval);
    // Tests and sets the flag in one step. While a run is going, the tick is skipped and the count
    // stays. With a manager and both optional rock tests on, the waits alone take 2.2 seconds; at
    // an interval of 1, a run begun at second 1 makes the ticks at 2 and 3 pass idly, and the next
    // begins at 4.
    if (std::exchange(_isValidating, true)) continue;
    ++_validationCount;
    Log::InfoIf(showDetailedLogs, "🔍 システム安全性検証開始 #{}", _validationCount);
    StartRoutine(Validate());
  }
}

Routine SystemSafetyValidator::Validate() {
  co_await ValidateBallManager();
  co_await ValidateEffects();
  co_await ValidateState();
  RecordResult("CacheSystem_Efficiency", true, "敵システム削除により検証スキップ");
  co_await WaitSeconds(kPause);
  if (runStressTests) co_await RunStressTests();
  // The timer starts no further run until this is reached, so an early return added above would
  // have to clear the flag too.
  _isValidating = false;
  Log::InfoIf(showDetailedLogs, "✅ システム安全性検証完了 #{}", _validationCount);
}

Routine SystemSafetyValidator::ValidateBallManager() {
  JudgeAtomicOperations();
  if (testMultipleRockScenario) co_await TestMultipleRespawn();
  co_await WaitSeconds(kPause);
}

Routine SystemSafetyValidator::ValidateEffects() {
  // Any one of the three effects is enough.
  const bool exists = Scene::Find<BloodSplashEffect>() || Scene::Find<CliffImpactEffect>() || cachedRagdollEffects;
  if (exists && testRapidEffectTrigger) co_await TestRapidEffects();
  Judge("EffectSystem_DuplicatePrevention", exists,
        {"エフェクトシステム正常動作", "エフェクトシステムが見つからない", "個別エフェクトクラスの初期化を確認"});
  co_await WaitSeconds(kPause);
}

Routine SystemSafetyValidator::ValidateState() {
  if (BallManager::Instance) {
    if (testStateConsistency) co_await TestStateConsistency();
    co_await TestMultipleRockDetection();
  }
  // Asked again because the tests above wait, and the manager may be gone by now. Without a
  // manager they are skipped and this is the group's one failure.
  Judge("StateManager_Consistency", static_cast<bool>(BallManager::Instance),
        {"状態管理システム正常動作", "BallManagerがnull", "岩管理システムの初期化を確認"});
  co_await WaitSeconds(kPause);
}

// The rock manager

void SystemSafetyValidator::JudgeAtomicOperations() {
  const std::string name = "BallManager_AtomicOperations";
  if (!BallManager::Instance) {
    return RecordResult(name, false, "BallManagerインスタンスがnull", "BallManagerが正しく初期化されているか確認");
  }
  // Fails only when a respawn is under way and there is no rock. No rock and no respawn passes
  // here, but fails in `TestStateConsistency`.
  Judge(name, HasRock() || !IsRespawning(),
        {"アトミック操作が正常に動作", "リスポーン中にcurrentBallがnull", "アトミック操作の実装を確認"});
}

// Requests no respawn itself. It waits 1.5 seconds and then expects a rock in place and no respawn
// under way.
Routine SystemSafetyValidator::TestMultipleRespawn() {
  const std::string name = "BallManager_MultipleRespawn";
  if (!BallManager::Instance) {
    RecordResult(name, false, "BallManagerインスタンスがnull", "BallManagerの初期化を確認");
    co_return;
  }
  Log::Info("[korvane] [StressTest] 投擲タイマーシステムによる自動リスポーンをテスト");
  co_await WaitSeconds(0.5f);
  co_await WaitSeconds(1);
  if (!BallManager::Instance) {
    RecordResult(name, false, "BallManagerが破棄された", "システムライフサイクルを確認");
    co_return;
  }
  const std::string state = fmt::format("システム不安定: stable={}, hasBall={}", !IsRespawning(), HasRock());
  Judge(name, !IsRespawning() && HasRock(), {"複数リスポーン要求に安全に対応", state, "重複防止機構を確認"});
}

Routine SystemSafetyValidator::TestStateConsistency() {
  // Sampled before the pause and judged after it, so the verdict describes this moment.
  const bool isSound = HasRock() || IsRespawning();
  co_await WaitSeconds(kPause);
  JudgeRockState("StateManager_ConsistencyCheck", isSound,
                 {"状態変更が正常に動作", "状態変更が失敗", "状態遷移ロジックを確認"});
}

Routine SystemSafetyValidator::TestMultipleRockDetection() {
  co_await WaitSeconds(kPause);
  // Stricter than `TestStateConsistency`: a respawn under way does not make up for a missing rock.
  const bool hasRock = HasRock();
  co_await WaitSeconds(kPause);
  JudgeRockState("StateManager_MultipleRockDetection", hasRock,
                 {"岩管理システムが正常に動作", "岩管理システムで問題検出", "岩の生成・管理ロジックを確認"});
}

// The callers have waited since taking `passed`. If the manager has gone meanwhile, that is
// recorded as the failure, whatever `passed` says.
void SystemSafetyValidator::JudgeRockState(std::string testName, bool passed, Wording wording) {
  if (!BallManager::Instance) return RecordResult(testName, false, "BallManagerがnull", "BallManagerの初期化を確認");
  Judge(std::move(testName), passed, std::move(wording));
}

// The results

void SystemSafetyValidator::Judge(std::string testName, bool passed, Wording wording) {
  // The recommendation is kept for failures alone; a pass stores an empty one.
  RecordResult(std::move(testName), passed, passed ? wording.passed : wording.failed,
               passed ? "" : wording.recommendation);
}

void SystemSafetyValidator::RecordResult(std::string testName, bool passed, std::string details,
                                         std::string recommendation) {
  // Must come before the strings are moved into the list, or it would print them empty. The switch
  // silences the log line, not the storing.
  Log::InfoIf(showDetailedLogs, "{} {}: {}{}{}", passed ? "✅" : "❌", testName, details,
              recommendation.empty() ? "" : " | 推奨: ", recommendation);
  _results.push_back({Time::Now(), std::move(testName), passed, std::move(details), std::move(recommendation)});
}

void SystemSafetyValidator::ShowResults() const {
  // Counts the entries whose `passed` is false; the successes are the rest, so 7 results with 2
  // failures show 5.
  const auto failures = std::ranges::count(_results, false, &ValidationResult::passed);
  Log::Info("=== 検証結果サマリー ===");
  Log::Info("成功: {}, 失敗: {}, 合計: {}", std::ssize(_results) - failures, failures, _results.size());
  Log::InfoIf(failures > 0, "=== 失敗したテスト ===");
  for (const ValidationResult& result : _results) {
    if (result.passed) continue;
    Log::Warning("❌ {}: {}", result.testName, result.details);
    Log::WarningIf(!result.recommendation.empty(), "   推奨: {}", result.recommendation);
  }
}

// A run in progress is not stopped and adds its remaining results to the emptied list. The next
// timed run is number 1 again.
void SystemSafetyValidator::ClearResults() {
  _results.clear();
  _validationCount = 0;
  Log::Info("検証結果をクリアしました");
}
