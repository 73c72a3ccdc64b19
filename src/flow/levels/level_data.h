#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/object_template.h"

class JsonReader;

/// The data asset of one level: which cliff stands where, and how far below the water lies.
struct LevelData {
  std::string name;     ///< The asset's own, set by the loader.
  int levelNumber = 1;  ///< Informative; the number in play is the level manager's.
  std::string levelName = "Level 1";
  std::string levelDescription = "レベルの説明";
  std::string cliffPrefabPath;
  Vec3 cliffPosition;
  Vec3 cliffRotation;  ///< Euler degrees.
  Vec3 cliffScale{1};
  float waterHeight = 0;  ///< The landing plane of throws, jumps and aiming.
  bool showGizmos = true;
  Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};

  void Read(const JsonReader& json);

  int LevelNumber() const { return levelNumber; }
  const std::string& LevelName() const { return levelName; }
  const std::string& LevelDescription() const { return levelDescription; }
  const std::string& CliffPrefabPath() const { return cliffPrefabPath; }
  Vec3 CliffPosition() const { return cliffPosition; }
  Vec3 CliffRotation() const { return cliffRotation; }
  Vec3 CliffScale() const { return cliffScale; }
  float WaterHeight() const { return waterHeight; }

  /// Loads the template at once; null, with an error, when there is none.
  Template CliffPrefab() const;
  bool IsValid() const;
};
