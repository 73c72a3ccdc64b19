#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "flow/levels/level_data.h"
#include "flow/levels/level_table.h"

class UIManager;
struct SaveData;
namespace Tavix::HyperCasual {
class SystemService;
}

/// Keeps the level reached (level_manager.cpp), and puts each level's cliff, water and happenings on the stage
/// (level_manager_loading.cpp). The next cliff is made ready in the background, so that an advance shows no load.
///
/// The level number is what the player sees and what is saved. The index says which entry of the table supplies the
/// level; past the table's end, entries repeat.
class LevelManager : public Component {
 public:
  static constexpr std::string_view PREF_CURRENT_LEVEL = "LevelManager_CurrentLevel";  ///< Only ever deleted.

  Handle<SceneObject> cliffParent;  ///< "Cliff_Container" is made when not set.
  Handle<SceneObject> waterObject;
  Handle<UIManager> uiManager;
  bool enableDebugLogs = true;
  bool showGizmos = true;
  Color gizmoColor{0, 1, 1, 1};
  bool useDebugStartLevel = false;
  int debugStartLevel = 1;
  int debugTargetLevel = 1;

  static inline Handle<LevelManager> Instance;

  void Init(Handle<Tavix::HyperCasual::SystemService> systemService, std::shared_ptr<SaveData> saveData,
            std::shared_ptr<const LevelTable> levelTable);

  int CurrentLevel() const { return actualLevel; }
  int TotalLevels() const;
  const LevelTable* CurrentLevelTable() const { return _levelTable.get(); }
  std::shared_ptr<const LevelData> CurrentLevelData() const { return GetCurrentLevelData(); }
  std::shared_ptr<const LevelData> GetCurrentLevelData() const;  ///< Null without a table or levels.
  std::shared_ptr<const LevelData> GetNextLevelData() const;
  bool IsLoading() const { return load.IsRunning(); }
  bool WasCliffPrefabChanged() const { return wasCliffPrefabChanged; }
  bool IsLevelComplete() const { return isLevelComplete; }
  bool IsGameComplete() const { return false; }  ///< The levels never run out.
  bool HasSavedProgress() const;
  std::string GetLevelCompleteMessage() const;
  std::string GetLevelDisplayText() const;

  /// False, with nothing changed, when the next level's cliff is not the preloaded one.
  bool TryAdvanceWithPreloadedCliff();
  /// Has the shadow of the next level's cliff drawn while this level's end is shown, when that cliff waits ready.
  void ForeseeNextCliff() const;
  /// The load goes on over the next frames. When the level has another cliff, `onStageCleared` runs as soon as its
  /// load has cleared the stage.
  void AdvanceToNextLevel(std::function<void()> onStageCleared = {});
  /// Saves nothing. When the level has another cliff, `onStageCleared` runs as soon as its load has cleared the stage.
  void JumpToLevel(int targetLevel, std::function<void()> onStageCleared = {});
  void ResetLevel() { LoadCurrentLevel(); }
  void ResetGame();
  void CompleteLevel() { isLevelComplete = true; }
  /// Leaves the water where it is at the next level change, for whoever animates it instead.
  void SkipNextWaterHeightSet() { shouldSkipWaterHeightSet = true; }

  void SpawnCliff(const LevelData& levelData);
  void ClearCurrentLevel() { ClearLevelWithOldCliff(currentCliff); }
  void ClearLevelWithOldCliff(Handle<SceneObject> oldCliff);
  static void ClearChildObjects(SceneObject& parent);

  // For debugging
  void ValidateConfiguration() const;
  void JumpToDebugTargetLevel() { JumpToLevel(debugTargetLevel); }
  void LogLevelInfo() const;
  void LogSavedLevel() const;
  static void DeleteSavedLevelKey();

 private:
  void OnCreate() override;
  void OnStart() override;

  void RestoreLevel();
  void SetLevel(int level);
  void StepToNextLevel();
  int CalculateNextLevelIndex() const;
  void SaveProgress();

  void LoadCurrentLevel(std::function<void()> onStageCleared = {});
  Routine LoadLevel(std::shared_ptr<const LevelData> data, RoutineHandle earlierLoad,
                    std::function<void()> onStageCleared);
  Routine ReplaceCliff(std::shared_ptr<const LevelData> data, std::function<void()> onStageCleared);
  Routine SpawnCliffAsync(std::shared_ptr<const LevelData> data);
  Routine ClearOldCliff(Handle<SceneObject> oldCliff, std::function<void()> onStageCleared);
  Routine PreloadNextCliffAsync();
  bool HasPreloadedCliffOf(const LevelData& data) const;
  void ForgetPreloadedCliff();
  SceneObject& MakeInactiveCliff(const Template& source, const LevelData& data) const;
  void PresentCliff(SceneObject& cliff, const LevelData& data);
  void PresentPreloadedCliff(const LevelData& data);
  void SetWaterHeight(const LevelData& data);
  void SetUpHappenings() const;
  void ShowLevel() const;
  void StartLevel();

  Handle<Tavix::HyperCasual::SystemService> _systemService;
  std::shared_ptr<SaveData> _saveData;
  std::shared_ptr<const LevelTable> _levelTable;

  int actualLevel = 1;
  int currentLevelIndex = 0;
  Handle<SceneObject> currentCliff;
  std::string currentCliffPrefabPath;
  Handle<SceneObject> preloadedCliff;
  std::string preloadedCliffPrefabPath;
  RoutineHandle load;
  RoutineHandle preload;
  bool wasCliffPrefabChanged = false;
  bool isLevelComplete = false;
  bool shouldSkipWaterHeightSet = false;
};
