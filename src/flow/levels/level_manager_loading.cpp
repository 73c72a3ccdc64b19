// Putting a level on the stage. A load is spread over frames, so that none of them is long.

#include "engine/assets/assets.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/levels/level_manager.h"
#include "flow/stage_cleanup_manager.h"
#include "interface/ui_manager.h"
#include "presentation/happenings/happening_manager.h"
#include "services/hypercasual/system_service.h"

namespace {

// Runs again on a cliff that was placed before, since another level may share the prefab with
// other numbers in its data.
void Place(SceneObject& cliff, const LevelData& data) {
  cliff.SetPose(data.cliffPosition, Euler(data.cliffRotation));
  cliff.SetLocalScale(data.cliffScale);
}

/// An old cliff outlives the new one's arrival by a frame or more, and drawing both would make that frame long.
void Hide(Handle<SceneObject> oldCliff) {
  // There is no old cliff on the first load.
  if (!oldCliff) return;
  for (const Handle<Renderer> renderer : oldCliff->GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
}

void CleanStage() {
  if (StageCleanupManager::Instance) StageCleanupManager::Instance->PerformStageCleanup();
}

}  // namespace

// The running load's handle goes to the new routine as an argument before `load` takes the new
// one, so that loads queue up one behind the other.
void LevelManager::LoadCurrentLevel(std::function<void()> onStageCleared) {
  const std::shared_ptr<const LevelData> data = GetCurrentLevelData();
  if (!data) return Log::Error("❌ Level {} のデータが見つかりません", actualLevel);
  load = StartRoutine(LoadLevel(data, load, std::move(onStageCleared)));
}

Routine LevelManager::LoadLevel(std::shared_ptr<const LevelData> data, RoutineHandle earlierLoad,
                                std::function<void()> onStageCleared) {
  // Two loads side by side would each leave a cliff.
  if (earlierLoad.IsRunning()) co_await earlierLoad;

  // Judged only after the wait above, because the earlier load sets both members. With cliff "A"
  // standing, data naming "A" keeps it and data naming "B" replaces it.
  const bool keepsCliff = currentCliff && currentCliffPrefabPath == data->cliffPrefabPath;
  wasCliffPrefabChanged = !keepsCliff;
  if (keepsCliff) {
    // No stage cleanup takes place on this branch and `onStageCleared` is dropped. The happenings
    // need not wait either, as no old cliff has to go first.
    PresentCliff(*currentCliff, *data);
    SetUpHappenings();
  } else {
    co_await ReplaceCliff(data, std::move(onStageCleared));
  }
  co_await NextFrame();

  SetWaterHeight(*data);
  co_await NextFrame();
  co_await NextFrame();

  // A replaced cliff gets its happenings this late because the stage cleanup inside `ReplaceCliff`
  // has to be over first.
  if (!keepsCliff) SetUpHappenings();
  ShowLevel();
  StartLevel();
}

Routine LevelManager::ReplaceCliff(std::shared_ptr<const LevelData> data, std::function<void()> onStageCleared) {
  // Emptied at once, so that `PresentCliff` can fill it again. After a failed load it stays null,
  // and the next load then replaces the cliff even if `currentCliffPrefabPath` still matches.
  const Handle<SceneObject> oldCliff = std::exchange(currentCliff, {});
  if (HasPreloadedCliffOf(*data)) {
    PresentPreloadedCliff(*data);
  } else {
    co_await SpawnCliffAsync(data);
  }
  // Only now, so that the old cliff stays in view while the new one loads.
  Hide(oldCliff);
  co_await NextFrame();
  co_await ClearOldCliff(oldCliff, std::move(onStageCleared));
}

// Takes the data as a shared pointer by value, which keeps the record alive while the routine is
// suspended. On failure it returns without calling `PresentCliff`.
Routine LevelManager::SpawnCliffAsync(std::shared_ptr<const LevelData> data) {
  if (data->cliffPrefabPath.empty()) {
    Log::Error("❌ Level {}: 崖プレハブパスが設定されていません", actualLevel);
    co_return;
  }
  const Pending<Template> cliff = Assets::LoadTemplateAsync(data->cliffPrefabPath);
  co_await WaitFor(cliff);
  if (!cliff.Result()) {
    Log::Error("❌ Level {}: 崖プレハブのロードに失敗 - Path: {}", actualLevel, data->cliffPrefabPath);
    co_return;
  }
  PresentCliff(MakeInactiveCliff(cliff.Result(), *data), *data);
}

// The callback runs while the old cliff still exists, though hidden. Destruction and unloading
// fall in separate frames, and the unloading comes last because the old cliff's assets are in use
// until it is gone.
Routine LevelManager::ClearOldCliff(Handle<SceneObject> oldCliff, std::function<void()> onStageCleared) {
  CleanStage();
  if (onStageCleared) onStageCleared();
  co_await NextFrame();
  if (oldCliff) oldCliff->DestroyNow();
  co_await NextFrame();
  const Pending<int> unloading = Assets::UnloadUnused();
  co_await WaitFor(unloading);
}

Routine LevelManager::PreloadNextCliffAsync() {
  const std::shared_ptr<const LevelData> next = GetNextLevelData();
  if (!next) co_return;
  const std::string& path = next->cliffPrefabPath;
  // A next level on the current cliff needs nothing, since `LoadLevel` will keep that cliff. With
  // cliffs A, A, B, level 1 preloads nothing and level 2 preloads B.
  if (path.empty() || path == currentCliffPrefabPath || path == preloadedCliffPrefabPath) co_return;

  // Dropped before the wait, so that a preload stopped midway leaves no path behind for a cliff
  // that is gone.
  if (preloadedCliff) preloadedCliff->Destroy();
  ForgetPreloadedCliff();
  const Pending<Template> cliff = Assets::LoadTemplateAsync(path);
  co_await WaitFor(cliff);
  // No error here: the level's own load finds no preloaded cliff, tries the path again and reports
  // the failure.
  if (!cliff.Result()) co_return;

  // Nothing suspends from here on, so the cliff and its path are set together even if the routine
  // is stopped.
  preloadedCliff = MakeInactiveCliff(cliff.Result(), *next);
  preloadedCliff->name = "Cliff_Preloaded";
  preloadedCliffPrefabPath = path;
  for (const Handle<MeshRenderer> renderer : preloadedCliff->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    UploadAhead::Add(renderer->mesh);
  }
}

// The cliff is still inactive, hence `Inactive::Include`. Its world matrices already hold because
// `MakeInactiveCliff` placed it.
void LevelManager::ForeseeNextCliff() const {
  const std::shared_ptr<const LevelData> next = GetNextLevelData();
  if (!next || !HasPreloadedCliffOf(*next)) return;
  SceneryAhead::Coming scenery{.waterHeight = next->waterHeight};
  for (const Handle<MeshRenderer> renderer : preloadedCliff->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (renderer->isScenery && renderer->IsEnabled() && renderer->mesh) {
      scenery.pieces.push_back({renderer->mesh, renderer->Object().WorldMatrix(), renderer->castsShadows});
    }
  }
  SceneryAhead::Foresee(std::move(scenery));
}

// Compares paths, not levels, so a cliff preloaded for one level serves any other with the same
// prefab; `PresentCliff` places it anew.
bool LevelManager::HasPreloadedCliffOf(const LevelData& data) const {
  return preloadedCliff && preloadedCliffPrefabPath == data.cliffPrefabPath;
}

// Destroys nothing. The caller has either destroyed the cliff or made it the current one.
void LevelManager::ForgetPreloadedCliff() {
  preloadedCliff = nullptr;
  preloadedCliffPrefabPath.clear();
}

/// Inactive from the outset, so that its figures and props come to life in place, and only when the level begins.
SceneObject& LevelManager::MakeInactiveCliff(const Template& source, const LevelData& data) const {
  SceneObject& cliff = Scene::Instantiate(source, {.parent = cliffParent, .active = false});
  Assets::UnloadTemplate(source);  // Or every cliff that was ever visited would stay in memory.
  Place(cliff, data);
  return cliff;
}

// Kept, preloaded and newly made cliffs all end up here. Activation comes last, so that whatever
// wakes in the cliff finds it in its final place. The name takes `actualLevel`, which must already
// be the new level.
void LevelManager::PresentCliff(SceneObject& cliff, const LevelData& data) {
  currentCliff = cliff;
  currentCliffPrefabPath = data.cliffPrefabPath;
  cliff.name = fmt::format("Cliff_Level_{}", actualLevel);
  Place(cliff, data);
  cliff.SetActive(true);
}

void LevelManager::PresentPreloadedCliff(const LevelData& data) {
  // Must precede `PresentCliff`, which overwrites `currentCliff`. When called from `ReplaceCliff`
  // that handle is already empty, and the old cliff is hidden there instead.
  Hide(currentCliff);
  PresentCliff(*preloadedCliff, data);
  ForgetPreloadedCliff();
}

void LevelManager::SetWaterHeight(const LevelData& data) {
  // The exchange stands first, so the request to skip is used up by one call even when there is no
  // water object.
  if (std::exchange(shouldSkipWaterHeightSet, false) || !waterObject) return;
  waterObject->SetPosition(WithY(waterObject->Position(), data.waterHeight));
}

void LevelManager::SetUpHappenings() const {
  const Handle<HappeningManager> happenings = HappeningManager::Instance;
  if (!_levelTable || !_levelTable->enableHappening || !happenings) return;
  happenings->SetSettings(_levelTable->happeningSettings);
  happenings->OnCliffLoaded(currentCliff);
  happenings->PerformLottery();
  happenings->SpawnHappenings();
}

void LevelManager::ShowLevel() const {
  if (uiManager) uiManager->UpdateLevelDisplay(actualLevel, TotalLevels());
}

void LevelManager::StartLevel() {
  isLevelComplete = false;
  if (_systemService) {
    _systemService->OnLevelStart({}, /*sendEvent=*/true, /*enableOpaqueTexture=*/true, /*enableDepthTexture=*/true);
  }
  // Two preloads at once would both write `preloadedCliff`. The new one starts after the current
  // cliff is settled, because it compares paths with it.
  preload.Stop();
  preload = StartRoutine(PreloadNextCliffAsync());
}

// Loads in one go, without spreading over frames. The previous cliff stays in the scene and merely
// loses its place in `currentCliff`, so a caller who wants it gone must hold its handle for
// `ClearLevelWithOldCliff`.
void LevelManager::SpawnCliff(const LevelData& levelData) {
  const Template cliff = levelData.CliffPrefab();
  if (!cliff) return Log::Error("❌ Level {}: 崖プレハブが設定されていません", actualLevel);
  PresentCliff(MakeInactiveCliff(cliff, levelData), levelData);
}

void LevelManager::ClearLevelWithOldCliff(Handle<SceneObject> oldCliff) {
  CleanStage();
  if (oldCliff) oldCliff->DestroyNow();
}

// Relies on `DestroyNow` taking the child out of the list at once; with a deferred destruction the
// loop would not end.
void LevelManager::ClearChildObjects(SceneObject& parent) {
  while (!parent.Children().empty()) parent.Children().back()->DestroyNow();
}
