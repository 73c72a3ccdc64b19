/*
 * Inspects the scene and a few engine globals for what a stage cleanup should have put right. The
 * checks share one list of problems: each appends its findings as text, and a list that stays
 * empty is the pass verdict. Inspection alone alters nothing in the scene; TestStageCleanupSystem
 * first runs a real cleanup, then inspects a second later.
 */
#include <array>

#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "flow/self_test/system_safety_validator.h"
#include "flow/stage_cleanup_manager.h"

namespace {

using Problems = std::vector<std::string>;

// Exactly five strays still pass and are logged as tolerable; the sixth makes the check fail.
constexpr int kToleratedStrays = 5;
constexpr std::string_view kRecommendation = "手動クリーンアップまたはシーン再読み込みを検討してください";
constexpr std::array kStrayNames{
    "BloodSplash_",    "CliffImpact_", "ImpactFlashCanvas", "FlashOverlay",    "Debris", "Dust",
    "Particle System", "Enemy",        "Humanoid",          "RagdollHumanoid", "(Clone)"};

void CheckManager(Problems& problems) {
  if (!StageCleanupManager::Instance) return problems.push_back("StageCleanupManager.Instanceが見つかりません");
  Log::Info("✅ StageCleanupManager.Instance正常");
  Log::Info("📊 現在の状況: {}", StageCleanupManager::Instance->GetCleanupStatus());
}

// An object counts once however many name parts it contains. Only names matter here: the
// exemptions that the cleanup itself grants are not applied, so a kept object with such a name
// uses up part of the tolerance.
void CheckStrays(Problems& problems, bool logsEach) {
  int count = 0;
  for (const Handle<SceneObject> object : Scene::Objects()) {
    const std::string& name = object->name;
    if (std::ranges::none_of(kStrayNames, [&name](const char* part) { return name.find(part) != name.npos; })) continue;
    ++count;
    Log::InfoIf(logsEach, "🔍 残存エフェクト検出: {}", name);
  }
  if (count > kToleratedStrays) {
    problems.push_back(fmt::format("残存エフェクトオブジェクトが多数検出されました: {}個", count));
  } else if (count > 0) {
    Log::Info("✅ 残存エフェクトオブジェクト: {}個 (許容範囲内)", count);
  } else {
    Log::Info("✅ 残存エフェクトオブジェクト: なし");
  }
}

// Disabled listeners are no problem, because the cleanup switches surplus ones off and leaves them
// in the scene.
void CheckListeners(Problems& problems) {
  const auto listeners = Scene::FindAll<AudioListener>();
  const auto enabled = std::ranges::count_if(listeners, [](auto listener) { return listener->IsEnabled(); });
  if (enabled > 1) problems.push_back(fmt::format("アクティブなAudioListenerが複数存在: {}個", enabled));
  Log::InfoIf(listeners.size() <= 1, "✅ AudioListener: 正常");
}

// `value` is generic so that both the float time scale and the gravity vector can be formatted
// into the message.
void CheckValue(Problems& problems, std::string_view name, bool isNormal, const auto& value) {
  if (!isNormal) problems.push_back(fmt::format("{}が正常値ではありません: {}", name, value));
  Log::InfoIf(isNormal, "✅ {}: 正常", name);
}

}  // namespace

void SystemSafetyValidator::ValidateStageCleanupSystem() {
  Log::Info("🔍 ステージクリーンアップシステム検証開始");
  Problems problems;
  CheckManager(problems);
  CheckStrays(problems, showDetailedLogs);
  CheckListeners(problems);
  // Tolerances absorb float rounding: a time scale of 0.995 passes, 0.98 does not.
  CheckValue(problems, "Time.timeScale", std::abs(Time::Scale() - 1) <= 0.01f, Time::Scale());
  CheckValue(problems, "Physics.gravity", std::abs(Physics::Gravity().y + 9.81f) <= 0.1f, Physics::Gravity());

  Judge("StageCleanupSystem", problems.empty(),
        {"全項目正常", fmt::format("{}", fmt::join(problems, ", ")), std::string(kRecommendation)});
  if (problems.empty()) return Log::Info("✅ ステージクリーンアップシステム検証: 正常");
  Log::Warning("❌ ステージクリーンアップシステム検証: 問題検出");
  for (const std::string& problem : problems) Log::Warning("   - {}", problem);
  Log::Warning("   推奨: {}", kRecommendation);
}

void SystemSafetyValidator::TestStageCleanupSystem() {
  if (!StageCleanupManager::Instance) return Log::Error("❌ StageCleanupManager.Instanceが見つかりません");
  Log::Info("🧪 クリーンアップシステムテスト実行");
  StageCleanupManager::Instance->PerformStageCleanup();
  StartRoutine(ValidateCleanupLater());
}

Routine SystemSafetyValidator::ValidateCleanupLater() {
  co_await WaitSeconds(1);
  ValidateStageCleanupSystem();
}
