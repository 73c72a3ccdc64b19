#include "flow/levels/level_data.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

void LevelData::Read(const JsonReader& json) {
  json.Read("levelNumber", levelNumber);
  json.Read("levelName", levelName);
  json.Read("levelDescription", levelDescription);
  json.Read("cliffPrefabPath", cliffPrefabPath);
  json.Read("cliffPosition", cliffPosition);
  json.Read("cliffRotation", cliffRotation);
  json.Read("cliffScale", cliffScale);
  json.Read("waterHeight", waterHeight);
  json.Read("showGizmos", showGizmos);
  json.Read("gizmoColor", gizmoColor);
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

bool LevelData::IsValid() const {
  if (cliffPrefabPath.empty()) {
    Log::Warning("LevelData '{}': 崖プレハブパスが設定されていません", name);
    return false;
  }
  const bool loads = Assets::LoadTemplate(cliffPrefabPath) != nullptr;
  Log::WarningIf(!loads, "LevelData '{}': 崖プレハブをロードできません - パス: {}", name, cliffPrefabPath);
  return loads;
}
