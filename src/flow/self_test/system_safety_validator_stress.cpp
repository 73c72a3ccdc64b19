/*
 * Triggers effects in quick succession and judges the outcome by logged exceptions or by memory
 * growth. The exception tests keep a watch alive from the first trigger to the verdict, so
 * whatever is logged in that span counts, including what Guarded catches. RunStressTests awaits
 * its two tests in turn, which keeps the load of the first out of the memory baseline of the
 * second, apart from effects still alive.
 */
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "flow/self_test/system_safety_validator.h"
#include "presentation/effects/effect_helper.h"

namespace {

constexpr int64_t kKibibyte = 1024;
// 10,485,760 bytes; growth of exactly that much already fails.
constexpr int64_t kToleratedGrowth = 10 * kKibibyte * kKibibyte;

/// Counts the exceptions that are logged while it lives.
struct ExceptionWatch {
  // Declared before the subscription, so the counter exists before the listener can run and
  // outlives it. The listener holds `this`, so a watch must stay where it was created.
  int count = 0;
  Subscription listening = Log::Listen([this](const LogEntry& entry) { count += entry.kind == LogKind::Exception; });
};

/// An effect that throws must fail its test, not end the sequence.
void Guarded(const std::function<void()>& trigger) {
  try {
    trigger();
  } catch (const std::exception& error) {
    Log::Exception(error, "SystemSafetyValidator");
  }
}

}  // namespace

Routine SystemSafetyValidator::TestRapidEffects() {
  ExceptionWatch exceptions;
  for (int i = 0; i < 20; ++i) {
    // Each trigger has its own guard, so a failing splash does not keep the cliff impact of the
    // same round from running.
    Guarded([] { EffectHelper::TriggerBloodSplash({}, kUp, 10, "SafetyTest"); });
    Guarded([] { EffectHelper::TriggerCliffImpact({}, kUp, 15, "SafetyTest"); });
    co_await WaitSeconds(0.02f);
  }
  // The watch stays open for another second to count exceptions from effects that are still
  // playing.
  co_await WaitSeconds(1);
  JudgeLoad("EffectSystem_RapidTrigger", exceptions.count, "高速エフェクト発生に対応");
}

Routine SystemSafetyValidator::RunStressTests() {
  Log::InfoIf(showDetailedLogs, "🔥 ストレステスト開始");
  co_await TestConcurrentOperations();
  co_await TestMemory();
  Log::InfoIf(showDetailedLogs, "🔥 ストレステスト完了");
}

Routine SystemSafetyValidator::TestConcurrentOperations() {
  ExceptionWatch exceptions;
  for (int i = 0; i < 10; ++i) {
    // Started without being awaited, so the three operations of a round overlap. The names are
    // literals, which keeps the string_view valid after a routine suspends.
    for (const char* operation : {"Respawn", "Effect", "State"}) StartRoutine(SimulateOperation(operation));
    co_await WaitSeconds(0.1f);
  }
  co_await WaitSeconds(2);
  JudgeLoad("StressTest_ConcurrentOperations", exceptions.count, "同時多重処理に対応");
}

Routine SystemSafetyValidator::SimulateOperation(std::string_view operation) {
  if (operation == "Respawn") {
    Log::Info("[korvane] [StressTest] 投擲タイマーで自動リスポーン制御中");
  } else if (operation == "Effect") {
    EffectHelper::TriggerBloodSplash({}, kUp, 5, "StressTest");
  } else if (operation != "State") {  // That one changes nothing.
    Log::Warning("未知の操作タイプ: {}", operation);
  }
  co_await NextFrame();
}

Routine SystemSafetyValidator::TestMemory() {
  const int64_t before = Device::MemoryInUse();
  for (int i = 0; i < 100; ++i) {
    Guarded([] { EffectHelper::TriggerBloodSplash(Random::InsideUnitSphere() * 10.0f, kUp, 10, "MemoryTest"); });
    // Pauses after i = 0, 10, ... 90, so the hundred splashes are spread over ten short waits.
    if (i % 10 == 0) co_await WaitSeconds(0.1f);
  }
  co_await WaitSeconds(3);
  // Effects get time to end before unused assets are dropped; measuring earlier would count them
  // as growth.
  Assets::UnloadUnused();
  co_await WaitSeconds(1);

  // Signed, so memory that shrank gives a negative growth and passes.
  const int64_t growth = Device::MemoryInUse() - before;
  Judge("StressTest_MemoryLeaks", growth < kToleratedGrowth,
        {fmt::format("メモリ使用量増加: {}KB", growth / kKibibyte),
         fmt::format("メモリリーク疑い: {}KB", growth / kKibibyte), "エフェクトオブジェクトの解放処理を確認"});
}

void SystemSafetyValidator::JudgeLoad(std::string testName, int exceptions, std::string detailsWhenPassed) {
  Judge(std::move(testName), exceptions == 0,
        {std::move(detailsWhenPassed), fmt::format("実行中に例外が発生: {}件", exceptions), "例外ログを確認"});
}
