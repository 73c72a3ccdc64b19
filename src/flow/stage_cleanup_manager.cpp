/*
 * Tracks effect objects and routines that other code registers, and on request clears them
 * together with stray objects recognised by name. A cleanup stops routines and running effects
 * first, then destroys objects, and finally restores gravity and leaves one audio listener
 * enabled. Tracked effects sit in two containers, a flat list and a map by type, which must change
 * together. The manager lives across scenes, so its running totals span stages.
 */
#include "flow/stage_cleanup_manager.h"

#include <algorithm>
#include <span>

#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "flow/debug_settings.h"
#include "flow/game_constants.h"
#include "flow/scene_contract.h"
#include "flow/time_scale_manager.h"
#include "flow/water/water_splash.h"
#include "interface/ui_manager.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "throwing/ball_manager.h"

namespace {

constexpr float kNormalGravity = -9.81f;

// Matched anywhere in the name and with case respected: "Dust" also hits "DustCloud_3", and
// "(Clone)" hits every name that carries it. Adding an entry widens what a cleanup destroys.
constexpr std::string_view kStrayNames[] = {"BloodSplash_",    "CliffImpact_", "ImpactFlashCanvas",
                                            "FlashOverlay",    "Debris",       "Dust",
                                            "Particle System", "Effect",       "Enemy",
                                            "RagdollHumanoid", "Humanoid",     "JumpHumanRagdoll",
                                            "(Clone)"};
constexpr std::string_view kProtectiveParentNames[] = {"Canvas", "UI", "Manager", "System"};
constexpr std::string_view kEnemyNames[] = {"Enemy", "RagdollHumanoid", "JumpHumanRagdoll"};

bool IsNamedLike(const SceneObject& object, std::span<const std::string_view> patterns) {
  return std::ranges::any_of(patterns, [&](auto pattern) { return object.name.find(pattern) != std::string::npos; });
}

// One reason is enough to spare an object. The protective names are looked for in the direct
// parent only, so neither the object's own name nor a grandparent's helps: a root object called
// "Effect Manager" survives only if it is kept across scenes.
bool IsProtected(Handle<SceneObject> object) {
  if (object->Parent() && IsNamedLike(*object->Parent(), kProtectiveParentNames)) return true;
  if (object->IsKeptAcrossScenes()) return true;
  // Compares identity, so just the one rock that the ball manager names is spared, and other
  // copies of it are still removed.
  return BallManager::Instance && BallManager::Instance->GetThrowableRockToProtect() == object;
}

// A handle turns false once its object is destroyed, so lists may hold dead entries without
// distorting this count.
int CountAlive(const std::vector<Handle<SceneObject>>& objects) {
  return static_cast<int>(std::ranges::count_if(objects, [](auto object) { return static_cast<bool>(object); }));
}

}  // namespace

void StageCleanupManager::OnCreate() {
  // The first manager wins. A later one destroys its own object and returns before touching
  // Instance, so the registrations held by the first stay reachable.
  if (Instance) return Object().Destroy();
  Instance = this;
  Object().KeepAcrossScenes();
  Log::InfoIf(enableDetailedLogging, "🧹 StageCleanupManager初期化完了");
  // Read after the message above, which therefore still follows the value set on the component.
  // Without debug settings that value stays in force.
  if (const auto settings = GameConstants::GetDebugSettings()) enableDetailedLogging = settings->enableDebugLogs;
}

// The flat list decides what is a duplicate, so an object registered again under another type
// keeps its first type.
void StageCleanupManager::RegisterEffect(Handle<SceneObject> effectObject, std::string_view effectType) {
  if (!effectObject || !trackActiveEffects || std::ranges::count(activeEffectObjects, effectObject) > 0) return;
  activeEffectObjects.push_back(effectObject);
  effectsByType[std::string(effectType)].push_back(effectObject);

  Log::WarningIf(enableDetailedLogging && std::ssize(activeEffectObjects) > maxTrackedEffects,
                 "⚠️ エフェクト追跡数が上限({})を超過: {}", maxTrackedEffects,
                 activeEffectObjects.size());
  Log::InfoIf(enableDetailedLogging, "📝 エフェクト登録: {} (タイプ: {})", effectObject->name, effectType);
}

void StageCleanupManager::RegisterCoroutine(const RoutineHandle& routine, std::string_view description) {
  // A routine that has already ended has nothing to stop and is not listed.
  if (!routine.IsRunning()) return;
  activeCoroutines.push_back(routine);
  Log::InfoIf(enableDetailedLogging, "📝 コルーチン登録: {}", description);
}

void StageCleanupManager::UnregisterEffect(Handle<SceneObject> effectObject) {
  // Nothing erased means the object was never tracked, and the map needs no search. The object's
  // type is not known here, so all the type lists are searched.
  if (!effectObject || std::erase(activeEffectObjects, effectObject) == 0) return;
  for (auto& [type, effects] : effectsByType) std::erase(effects, effectObject);
  Log::InfoIf(enableDetailedLogging, "🗑️ エフェクト登録解除: {}", effectObject->name);
}

// Order matters: registered routines stop first, so none of them can go on working with effects
// that the later steps destroy. Tracked effects go before the search by name, which then deals
// with what was never registered.
void StageCleanupManager::PerformStageCleanup() {
  ++totalCleanupExecutions;
  Log::Info("🧹 ステージクリーンアップ開始 (実行回数: {})", totalCleanupExecutions);
  // Logged before the steps below, which empty both lists.
  Log::Info("📊 対象: エフェクト{}個, コルーチン{}個", activeEffectObjects.size(), activeCoroutines.size());

  const int routinesStopped = StopRegisteredRoutines();
  StopEffectSystems();
  int effectsCleared = DestroyTrackedEffects();
  effectsCleared += DestroyStrays();
  NormalizeGlobalState();

  // Strays count as effects: 12 tracked objects and 3 strays add 15 to the total.
  totalCoroutinesStopped += routinesStopped;
  totalEffectsCleared += effectsCleared;
  Log::Info("✅ ステージクリーンアップ完了");
  Log::Info("📊 今回: エフェクト{}個, コルーチン{}個 / 累計: エフェクト{}個, コルーチン{}個", effectsCleared,
            routinesStopped, totalEffectsCleared, totalCoroutinesStopped);
}

int StageCleanupManager::StopRegisteredRoutines() {
  // Takes the list away before stopping anything, so a registration made during a stop lands in
  // the emptied member and cannot disturb the loop.
  const std::vector<RoutineHandle> routines = std::exchange(activeCoroutines, {});
  for (const RoutineHandle& routine : routines) routine.Stop();
  Log::InfoIf(enableDetailedLogging && !routines.empty(), "⏹️ コルーチン停止完了: {}個", routines.size());
  return static_cast<int>(routines.size());
}

void StageCleanupManager::StopEffectSystems() const {
  if (RagdollImpactEffects::Instance) {
    RagdollImpactEffects::Instance->ForceStopAllEffects();
    Log::InfoIf(enableDetailedLogging, "🔄 RagdollImpactEffects強制停止完了");
  }
  StopWaterProcessing();
  // Goes through the time scale manager when there is one, which also drops the priority in force;
  // otherwise fast-forward or slow motion would go on holding it.
  ResetTimeScale();
  Log::InfoIf(enableDetailedLogging, "⏱️ タイムスケール正規化 ({})",
              TimeScaleManager::Instance ? "TimeScaleManager" : "直接");
  if (UIManager::Instance) UIManager::Instance->StopFastForwardBlink();
}

void StageCleanupManager::StopWaterProcessing() const {
  const std::vector<Handle<WaterSplash>> surfaces = Scene::FindAll<WaterSplash>();
  for (const Handle<WaterSplash> water : surfaces) {
    // Must be a reference: clearing a copy would leave the water surface's own list filled.
    auto& enemies = water->processingEnemies;
    Log::InfoIf(enableDetailedLogging && !enemies.empty(), "🧽 WaterSplash処理リスト清理: {}個",
                enemies.size());
    enemies.clear();
  }
  Log::InfoIf(enableDetailedLogging && !surfaces.empty(), "💧 WaterSplash処理停止完了: {}個", surfaces.size());
}

int StageCleanupManager::DestroyTrackedEffects() {
  // Effects may have destroyed themselves since they were registered. Dropping those first keeps
  // dead handles out of the loop and out of the count.
  EraseDestroyed(activeEffectObjects);
  const int count = static_cast<int>(activeEffectObjects.size());
  for (const Handle<SceneObject> effect : activeEffectObjects) effect->Destroy();
  for (const auto& [type, effects] : effectsByType) {
    const int alive = CountAlive(effects);
    Log::InfoIf(enableDetailedLogging && alive > 0, "🎨 {}エフェクト削除: {}個", type, alive);
  }
  // Both containers are emptied together; a leftover in the flat list would make RegisterEffect
  // refuse that object as a duplicate.
  activeEffectObjects.clear();
  effectsByType.clear();
  Log::InfoIf(enableDetailedLogging, "🧹 追跡エフェクト削除完了: {}個", count);
  return count;
}

int StageCleanupManager::DestroyStrays() const {
  int count = 0;
  for (const Handle<SceneObject> object : Scene::Objects()) {
    if (!IsNamedLike(*object, kStrayNames) || IsProtected(object)) continue;
    // Affects the log only. An enemy tag without a matching name does not get an object this far.
    const bool isEnemy = object->tag == Tag::kEnemy || IsNamedLike(*object, kEnemyNames);
    Log::InfoIf(enableDetailedLogging && isEnemy, "🎯 敵オブジェクト削除対象: {}", object->name);
    object->Destroy();
    ++count;
  }
  Log::InfoIf(enableDetailedLogging && count > 0, "🕵️ 野良エフェクト削除完了: {}個", count);
  return count;
}

void StageCleanupManager::NormalizeGlobalState() const {
  if (Physics::Gravity().y != kNormalGravity) {
    Physics::SetGravity({0, kNormalGravity, 0});
    Log::InfoIf(enableDetailedLogging, "🌍 物理重力正規化完了");
  }

  std::vector<Handle<AudioListener>> listeners = Scene::FindAll<AudioListener>();
  std::erase_if(listeners, [](auto listener) { return !listener->IsEnabled(); });
  // Also guards the span below, since skipping the first element of an empty span is undefined.
  if (listeners.size() < 2) return;
  // The first enabled listener in search order stays on: of three, the other two are disabled.
  // Switching off all of them would silence the game.
  for (const Handle<AudioListener> surplus : std::span(listeners).subspan(1)) surplus->SetEnabled(false);
  Log::InfoIf(enableDetailedLogging, "🔊 重複AudioListener無効化: {}個", listeners.size() - 1);
}

// The sizes count entries, including effects that have destroyed themselves since registering, so
// they can exceed the live counts that ShowStatus prints by type.
std::string StageCleanupManager::GetCleanupStatus() const {
  return fmt::format("追跡エフェクト: {}, コルーチン: {}, 累計削除: {}, 累計停止: {}", activeEffectObjects.size(),
                     activeCoroutines.size(), totalEffectsCleared, totalCoroutinesStopped);
}

void StageCleanupManager::ManualCleanup() {
  Log::Info("🔧 手動クリーンアップ実行");
  PerformStageCleanup();
}

void StageCleanupManager::ShowStatus() const {
  Log::Info("📊 {}", GetCleanupStatus());
  for (const auto& [type, effects] : effectsByType) Log::Info("  {}: {}個", type, CountAlive(effects));
}

// The enemy commands end here, with a log line and no change to the stage. Objects with enemy
// names are removed by DestroyStrays instead.
void StageCleanupManager::SkipRetiredCommand(std::string_view command) {
  Log::Info("敵システムは廃止済みのため、{}をスキップ", command);
}

// Callers need not check for a manager. A registration made while there is none is dropped, not
// queued for later.
void RegisterForCleanup(Handle<SceneObject> effectObject, std::string_view effectType) {
  if (StageCleanupManager::Instance) StageCleanupManager::Instance->RegisterEffect(effectObject, effectType);
}

void RegisterForCleanup(const RoutineHandle& routine, std::string_view description) {
  if (StageCleanupManager::Instance) StageCleanupManager::Instance->RegisterCoroutine(routine, description);
}
