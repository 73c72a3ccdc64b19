#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Empties the stage of what an attempt left behind: registered effects and timed steps, stray copies of templates,
/// and slow or fast time.
///
/// Strays are known by name. An object that must outlive an attempt either has none of those names, or a direct parent
/// with "Canvas", "UI", "Manager" or "System" in its name.
class StageCleanupManager : public Component {
 public:
  bool trackActiveEffects = true;
  int maxTrackedEffects = 100;        ///< Beyond this a registration warns, and is still tracked.
  bool enableDetailedLogging = true;  ///< Replaced at creation by the debug settings' master switch.

  static inline Handle<StageCleanupManager> Instance;

  void RegisterEffect(Handle<SceneObject> effectObject, std::string_view effectType);
  void RegisterCoroutine(const RoutineHandle& routine, std::string_view description);
  void UnregisterEffect(Handle<SceneObject> effectObject);
  void PerformStageCleanup();
  std::string GetCleanupStatus() const;

  // For debugging
  void ManualCleanup();
  void ShowStatus() const;
  void ClearEnemies() const { SkipRetiredCommand("敵の削除"); }
  void ShowEnemyStatus() const { SkipRetiredCommand("敵の状態表示"); }
  void ResetEnemySystem() const { SkipRetiredCommand("敵システムのリセット"); }

 private:
  void OnCreate() override;

  int StopRegisteredRoutines();
  void StopEffectSystems() const;
  void StopWaterProcessing() const;
  int DestroyTrackedEffects();
  int DestroyStrays() const;
  void NormalizeGlobalState() const;
  static void SkipRetiredCommand(std::string_view command);

  std::vector<Handle<SceneObject>> activeEffectObjects;  ///< Each once, in the order of registration.
  std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> effectsByType;
  std::vector<RoutineHandle> activeCoroutines;
  int totalEffectsCleared = 0;
  int totalCoroutinesStopped = 0;
  int totalCleanupExecutions = 0;
};

/// Has the next stage cleanup destroy the object, or stop the routine. Does nothing without a cleanup manager.
void RegisterForCleanup(Handle<SceneObject> effectObject, std::string_view effectType);
void RegisterForCleanup(const RoutineHandle& routine, std::string_view description);
