/*
 * Fills a level's data from JSON, refuses a water height that is out of range while reading, and
 * loads the cliff's template by its path on request.
 */
#include "flow/levels/level_data.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {
constexpr float kFarthestWater = 1000;  // Metres.
}  // namespace

void LevelData::Read(const JsonReader& json) {
  json.Read("levelNumber", levelNumber);
  json.Read("levelName", levelName);
  json.Read("levelDescription", levelDescription);
  json.Read("cliffPrefabPath", cliffPrefabPath);
  json.Read("cliffPosition", cliffPosition);
  json.Read("cliffRotation", cliffRotation);
  json.Read("cliffScale", cliffScale);
  // Either sign is accepted up to the limit itself: -1000 passes, and 1000.5 fails the check
  // below.
  json.Read("waterHeight", waterHeight);
  json.Read("showGizmos", showGizmos);
  json.Read("gizmoColor", gizmoColor);
  // A dive toward water that is out of reach would never end.
  if (std::abs(waterHeight) > kFarthestWater)
    json.Member("waterHeight").Fail(fmt::format("at most {} m either way", kFarthestWater));
}

Template LevelData::CliffPrefab() const {
  if (cliffPrefabPath.empty()) {
    Log::Error("LevelData '{}': cliffPrefabPathが設定されていません", name);
    return nullptr;
  }
  Template cliff = Assets::LoadTemplate(cliffPrefabPath);
  Log::ErrorIf(!cliff, "LevelData '{}': 崖プレハブのロードに失敗 - パス: {}", name, cliffPrefabPath);
  return cliff;
}

// Logs warnings where CliffPrefab logs errors, as the caller decides how serious the result is.
bool LevelData::IsValid() const {
  if (cliffPrefabPath.empty()) {
    Log::Warning("LevelData '{}': 崖プレハブパスが設定されていません", name);
    return false;
  }
  // The path alone proves nothing, so the template is really loaded to find out.
  const bool loads = Assets::LoadTemplate(cliffPrefabPath) != nullptr;
  Log::WarningIf(!loads, "LevelData '{}': 崖プレハブをロードできません - パス: {}", name, cliffPrefabPath);
  return loads;
}
