/*
 * Keeps track of the level in play and puts it on the stage. Two numbers move together: the level
 * that is shown and saved, which stops at the last display level, and the index into the table,
 * which starts over at its end. Init has to supply the table and the save data before OnStart
 * restores the progress and loads the first cliff. A step forward uses the preloaded cliff if it
 * fits and the general load if not, and saves the progress either way.
 */
#include "flow/levels/level_manager.h"

#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "flow/game_constants.h"
#include "flow/levels/save_data.h"
#include "interface/ui_manager.h"
#include "services/hypercasual/system_service.h"

namespace {

constexpr int kLastLevel = GameConstants::MAX_DISPLAY_LEVEL;

/// Some of the economy's buttons unlock with the level.
void RefreshEconomyButtons() {
  if (UIManager::Instance) UIManager::Instance->UpdateZumoClipButtonVisibility();
}

void ReportNoLevels() { Log::Error("❌ LevelTableまたはLevelDataパスが設定されていません！"); }

}  // namespace

void LevelManager::OnCreate() {
  if (Instance) {
    Log::Warning("[korvane] LevelManager instance already exists. Destroying duplicate.");
    // The first instance stays in charge, and the newcomer takes its whole object with it.
    return Object().Destroy();
  }
  Instance = this;
}

void LevelManager::Init(Handle<Tavix::HyperCasual::SystemService> systemService, std::shared_ptr<SaveData> saveData,
                        std::shared_ptr<const LevelTable> levelTable) {
  _systemService = systemService;
  _saveData = std::move(saveData);
  _levelTable = std::move(levelTable);
}

void LevelManager::OnStart() {
  if (!cliffParent) cliffParent = Scene::Create("Cliff_Container");
  // Comes before the load, which takes its level from the numbers set here.
  RestoreLevel();
  LoadCurrentLevel();
  RefreshEconomyButtons();
}

void LevelManager::RestoreLevel() {
  // The debug start wins over the save. With neither, both numbers keep their initial values.
  if (useDebugStartLevel) {
    actualLevel = std::clamp(debugStartLevel, 1, kLastLevel);
    // This index may lie past the end of the table, and GetCurrentLevelData wraps it: with 10
    // entries, index 12 reads entry 2.
    currentLevelIndex = actualLevel - 1;
  } else if (HasSavedProgress()) {
    SetLevel(std::clamp(_saveData->levelIndex, 1, kLastLevel));
  }
}

/// Takes no account of the loop point.
void LevelManager::SetLevel(int level) {
  actualLevel = level;
  // With 10 entries, level 23 gives 22 % 10 = 2. An empty table leaves the index alone, as a
  // remainder by zero is undefined.
  if (TotalLevels() > 0) currentLevelIndex = (level - 1) % TotalLevels();
}

int LevelManager::TotalLevels() const { return _levelTable ? static_cast<int>(_levelTable->levelDataPaths.size()) : 0; }

std::shared_ptr<const LevelData> LevelManager::GetCurrentLevelData() const {
  return TotalLevels() > 0 ? _levelTable->GetLevelData(currentLevelIndex % TotalLevels()) : nullptr;
}

std::shared_ptr<const LevelData> LevelManager::GetNextLevelData() const {
  return TotalLevels() > 0 ? _levelTable->GetLevelData(CalculateNextLevelIndex()) : nullptr;
}

int LevelManager::CalculateNextLevelIndex() const {
  if (currentLevelIndex + 1 < TotalLevels()) return currentLevelIndex + 1;
  if (TotalLevels() == 0 || !_levelTable->enableLevelLoopPoint) return 0;
  // The start point counts from 1: with 10 entries and a start of 4, index 9 is followed by index
  // 3, and without the loop point by 0. A start outside the table is pulled to its nearest end.
  return std::clamp(_levelTable->levelLoopStartPoint, 1, TotalLevels()) - 1;
}

bool LevelManager::TryAdvanceWithPreloadedCliff() {
  const std::shared_ptr<const LevelData> next = GetNextLevelData();
  // Tested before the step, because GetNextLevelData looks one ahead of the current index. A false
  // result leaves everything unchanged, so the caller can still use AdvanceToNextLevel.
  if (!next || !HasPreloadedCliffOf(*next)) return false;

  StepToNextLevel();
  wasCliffPrefabChanged = true;
  if (currentCliff) currentCliff->Destroy();
  // The replacement is already loaded, so it can take the old cliff's place without a wait.
  PresentPreloadedCliff(*next);
  SetWaterHeight(*next);
  SetUpHappenings();
  ShowLevel();
  SaveProgress();
  StartLevel();
  RefreshEconomyButtons();
  return true;
}

void LevelManager::AdvanceToNextLevel(std::function<void()> onStageCleared) {
  StepToNextLevel();
  LoadCurrentLevel(std::move(onStageCleared));
  SaveProgress();
  RefreshEconomyButtons();
}

void LevelManager::StepToNextLevel() {
  // The number stops at the last level while the index moves on, so a player who stays there still
  // meets changing cliffs.
  actualLevel = std::min(actualLevel + 1, kLastLevel);
  currentLevelIndex = CalculateNextLevelIndex();
}

void LevelManager::JumpToLevel(int targetLevel, std::function<void()> onStageCleared) {
  // A level out of range is refused, not clamped, and onStageCleared is then dropped without being
  // called.
  if (targetLevel < 1 || targetLevel > kLastLevel) {
    return Log::Warning("⚠️ 無効なレベル番号: {}。範囲は 1～{} です。", targetLevel, kLastLevel);
  }
  if (TotalLevels() == 0) return ReportNoLevels();
  SetLevel(targetLevel);
  LoadCurrentLevel(std::move(onStageCleared));
}

void LevelManager::ResetGame() {
  SetLevel(1);
  LoadCurrentLevel();
}

void LevelManager::SaveProgress() {
  if (!_saveData || !_systemService) return;
  // Stores the shown level and not the index, which RestoreLevel works out again.
  _saveData->levelIndex = actualLevel;
  _systemService->SaveUserData(*_saveData);
}

// Levels count from 1, so zero can stand for no progress.
bool LevelManager::HasSavedProgress() const { return _saveData && _saveData->levelIndex != 0; }

std::string LevelManager::GetLevelCompleteMessage() const {
  const std::shared_ptr<const LevelData> data = GetCurrentLevelData();
  const bool hasName = data && !data->levelName.empty();
  return fmt::format("✅ {} 完了！", hasName ? data->levelName : fmt::format("Level {}", actualLevel));
}

std::string LevelManager::GetLevelDisplayText() const {
  const std::shared_ptr<const LevelData> data = GetCurrentLevelData();
  if (!data || data->levelName.empty()) return fmt::format("Level {} / {}", actualLevel, TotalLevels());
  return fmt::format("{} ({}/{})", data->levelName, actualLevel, TotalLevels());
}

void LevelManager::ValidateConfiguration() const {
  if (TotalLevels() == 0) return ReportNoLevels();
  // Goes on after a bad entry, so that one run reports them all. Index 0 is logged as Level 1,
  // except that an empty path is logged by its index.
  for (int index = 0; index < TotalLevels(); ++index) {
    const std::string& path = _levelTable->levelDataPaths[index];
    if (path.empty()) {
      Log::Error("❌ levelDataPaths[{}] が空です", index);
    } else if (const auto data = _levelTable->GetLevelData(index); !data) {
      Log::Error("❌ Level {} のデータをロードできません: {}", index + 1, path);
    } else if (!data->IsValid()) {
      Log::Error("❌ Level {} のデータが無効です: {}", index + 1, path);
    }
  }
}

// Shows the number beside the raw index, which makes a wrap visible: with 10 entries and no loop
// point, level 11 stands next to index 0.
void LevelManager::LogLevelInfo() const {
  Log::Info("📊 {}, index: {}, cliff: {}, preloaded: {}", GetLevelDisplayText(), currentLevelIndex,
            currentCliffPrefabPath, preloadedCliffPrefabPath);
}

void LevelManager::LogSavedLevel() const {
  if (!HasSavedProgress()) return Log::Info("💾 セーブデータなし");
  Log::Info("💾 セーブデータ: Level {}", _saveData->levelIndex);
}

void LevelManager::DeleteSavedLevelKey() {
  Store::Delete(PREF_CURRENT_LEVEL);
  Store::Save();
  Log::Info("[korvane] [セーブ削除] レベル進行データを削除しました");
}
