#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonReader;
struct HappeningSettings;
struct LevelData;
struct RealEstateTable;

/// The data asset that lists the levels in play order and holds the game's feature switches. A feature reads its
/// switch at the moment it would act; nothing copies them.
struct LevelTable {
  std::vector<std::string> levelDataPaths;

  bool enableJumpDirectionArrow = true;
  int jumpDirectionArrowMaxLevel = 10;
  bool enableTapJump = false;
  bool enableDragJump = false;
  bool enableTapThrow = false;
  bool enableDragThrow = false;
  bool skipThrow = false;  ///< No rock and no goal: reaching the water without striking the cliff clears the level.

  bool enableCameraOffset2Transition = true;
  bool enableUnderwaterCameraFollow = false;
  bool enableDownwardAcceleration = true;
  bool enableFisheyeLens = false;
  bool enableDollyZoom = false;
  bool enableMotionBlur = false;

  bool enableParabolicJumpSystem = false;    ///< Hold to aim, release to jump.
  bool enableParabolicJumpAutoFlip = false;  ///< An upward drag aims forward too.
  bool enableArrowJumpUI = false;            ///< Only together with `enableParabolicJumpSystem`.
  bool enableLandingMarker = false;
  bool enableLandingPointCamera = false;

  bool skipAdsOnEasyStages = false;  ///< Levels 1, 2, 5, 6, 9, 10 and so on.
  bool skipAdsOnWin = false;         ///< Ignored while `skipAdsOnEasyStages` is on.
  bool stopBgmDuringJump = true;

  bool enableZumoClipMode = false;  ///< The video channel: clears pay movie coins.
  bool enableZumoClipModePhasedRelease = false;
  int zumoClipButtonUnlockLevel = 10;
  int safeBankButtonUnlockLevel = 15;
  bool enableSafeBankCountdown = false;
  bool enableRiskyDiveBonus = false;
  int riskyDiveBonusValue = 1;  ///< Movie coins for each risky dive.

  bool enableConcentrationLineEffect = false;
  bool enableSwipeTrailDisplay = false;
  bool enableWaterFlashEffect = false;
  bool enableSlowMotionEffect = false;
  bool failedFastForward = false;  ///< A tap on the ragdoll fast-forwards instead of retrying.

  bool enableRealEstate = false;
  int realEstateButtonUnlockLevel = 0;
  std::shared_ptr<const RealEstateTable> realEstateTable;  ///< A load path in the file.
  bool enableHappening = false;
  std::shared_ptr<const HappeningSettings> happeningSettings;  ///< A load path in the file.

  bool enableLevelLoopPoint = false;
  int levelLoopStartPoint = 1;  ///< Where play goes on after the last level, counted from 1.

  /// The table "LevelTables/<name>"; null when there is none.
  static std::shared_ptr<const LevelTable> Load(std::string_view name);
  void Read(const JsonReader& json);

  /// Loaded on first use and kept. Null, with an error, for a bad index or a missing asset.
  std::shared_ptr<const LevelData> GetLevelData(int index) const;
  void ClearCache() const { cache.clear(); }

 private:
  mutable std::map<int, std::shared_ptr<const LevelData>> cache;
};

/// The table in play; null without a game manager or a table.
const LevelTable* ActiveLevelTable();

/// A switch of the table in play, off when there is none: `TableEnables(&LevelTable::skipThrow)`.
inline bool TableEnables(bool LevelTable::*feature) {
  const LevelTable* table = ActiveLevelTable();
  return table && table->*feature;
}
