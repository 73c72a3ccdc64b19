/*
 * Fills a level table from JSON and hands out its levels by index. The two referenced records, for
 * real estate and happenings, are loaded while the table is read, whereas a level is loaded when
 * `GetLevelData` is first asked for it. Loaded levels stay in a mutable cache, which lets a table
 * shared as const still fill itself. Other code reaches the table in play through the game
 * manager.
 */
#include "flow/levels/level_table.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "flow/game_manager.h"
#include "flow/levels/level_data.h"
#include "interface/real_estate_table.h"
#include "presentation/happenings/happening_settings.h"

namespace {

/// The callers report an absent asset in their own words.
template <class Record>
std::shared_ptr<const Record> LoadIfPresent(std::string_view path) {
  return Assets::HasData(path) ? Assets::LoadData<Record>(path) : nullptr;
}

// The JSON holds a path where the struct holds a record. An empty path leaves the pointer as it
// was, which is null in a new table.
template <class Record>
void ReadReference(const JsonReader& json, std::string_view key, std::shared_ptr<const Record>& asset) {
  std::string path;
  json.Read(key, path);
  if (!path.empty()) asset = Assets::LoadData<Record>(path);
}

}  // namespace

std::shared_ptr<const LevelTable> LevelTable::Load(std::string_view name) {
  return LoadIfPresent<LevelTable>(fmt::format("LevelTables/{}", name));
}

// Each key is matched by hand to its member. A switch added to the struct needs a line here too,
// or it keeps its initial value from the header whatever the asset says.
void LevelTable::Read(const JsonReader& json) {
  json.Read("levelDataPaths", levelDataPaths);
  json.Read("enableJumpDirectionArrow", enableJumpDirectionArrow);
  json.Read("jumpDirectionArrowMaxLevel", jumpDirectionArrowMaxLevel);
  json.Read("enableTapJump", enableTapJump);
  json.Read("enableDragJump", enableDragJump);
  json.Read("enableTapThrow", enableTapThrow);
  json.Read("enableDragThrow", enableDragThrow);
  json.Read("skipThrow", skipThrow);
  json.Read("enableCameraOffset2Transition", enableCameraOffset2Transition);
  json.Read("enableUnderwaterCameraFollow", enableUnderwaterCameraFollow);
  json.Read("enableDownwardAcceleration", enableDownwardAcceleration);
  json.Read("enableFisheyeLens", enableFisheyeLens);
  json.Read("enableDollyZoom", enableDollyZoom);
  json.Read("enableMotionBlur", enableMotionBlur);
  json.Read("enableParabolicJumpSystem", enableParabolicJumpSystem);
  json.Read("enableParabolicJumpAutoFlip", enableParabolicJumpAutoFlip);
  json.Read("enableArrowJumpUI", enableArrowJumpUI);
  json.Read("enableLandingMarker", enableLandingMarker);
  json.Read("enableLandingPointCamera", enableLandingPointCamera);
  json.Read("skipAdsOnEasyStages", skipAdsOnEasyStages);
  json.Read("skipAdsOnWin", skipAdsOnWin);
  json.Read("stopBgmDuringJump", stopBgmDuringJump);
  json.Read("enableZumoClipMode", enableZumoClipMode);
  json.Read("enableZumoClipModePhasedRelease", enableZumoClipModePhasedRelease);
  json.Read("zumoClipButtonUnlockLevel", zumoClipButtonUnlockLevel);
  json.Read("safeBankButtonUnlockLevel", safeBankButtonUnlockLevel);
  json.Read("enableSafeBankCountdown", enableSafeBankCountdown);
  json.Read("enableRiskyDiveBonus", enableRiskyDiveBonus);
  json.Read("riskyDiveBonusValue", riskyDiveBonusValue);
  json.Read("enableConcentrationLineEffect", enableConcentrationLineEffect);
  json.Read("enableSwipeTrailDisplay", enableSwipeTrailDisplay);
  json.Read("enableWaterFlashEffect", enableWaterFlashEffect);
  json.Read("enableSlowMotionEffect", enableSlowMotionEffect);
  json.Read("failedFastForward", failedFastForward);
  json.Read("enableRealEstate", enableRealEstate);
  json.Read("realEstateButtonUnlockLevel", realEstateButtonUnlockLevel);
  json.Read("enableHappening", enableHappening);
  json.Read("enableLevelLoopPoint", enableLevelLoopPoint);
  json.Read("levelLoopStartPoint", levelLoopStartPoint);
  ReadReference(json, "realEstateTable", realEstateTable);
  ReadReference(json, "happeningSettings", happeningSettings);
}

std::shared_ptr<const LevelData> LevelTable::GetLevelData(int index) const {
  // With three paths, indices 0 to 2 pass and 3 is refused; an empty list refuses every index.
  // `std::ssize` keeps the comparison signed.
  if (index < 0 || index >= std::ssize(levelDataPaths)) {
    Log::Error("LevelTable.GetLevelData: 無効なインデックス {} (配列長: {})", index, levelDataPaths.size());
    return nullptr;
  }
  // Keyed by index, not by path, so two entries that name the same path are cached separately.
  if (const auto cached = cache.find(index); cached != cache.end()) return cached->second;

  const std::string& path = levelDataPaths[index];
  if (path.empty()) {
    Log::Error("LevelTable.GetLevelData: インデックス {} のパスが空です", index);
    return nullptr;
  }
  std::shared_ptr<const LevelData> data = LoadIfPresent<LevelData>(path);
  // Failures are not cached: each further call for this index tries the asset again and logs
  // again.
  if (!data) {
    Log::Error("LevelTable.GetLevelData: LevelDataのロードに失敗 - パス: {}", path);
    return nullptr;
  }
  // The caller shares ownership with the cache, so a level in use outlives `ClearCache`.
  return cache[index] = data;
}

// The pointer is borrowed and gives no ownership, so ask for it at each use instead of storing it.
const LevelTable* ActiveLevelTable() { return GameManager::Instance ? GameManager::Instance->LevelTable() : nullptr; }
