#pragma once

#include <memory>
#include <vector>

class JsonReader;
struct HappeningDefinition;

/// One candidate of the lottery. Its file names the definition by its path.
struct HappeningLotteryEntry {
  std::shared_ptr<const HappeningDefinition> definition;
  float probability = 0;     ///< 0..1.
  int customCoinReward = 0;  ///< 0 takes the common reward.
  int minStageNumber = 1;

  void Read(const JsonReader& json);
};

/// The data asset that says which happenings a level can draw, and what they pay.
struct HappeningSettings {
  std::vector<HappeningLotteryEntry> lotteryTable;
  int maxHappeningsPerJump = 2;
  int coinRewardPerHappening = 1;
  bool forceSpawnHappenings = false;  ///< For debugging: ignores the probabilities.

  const std::vector<HappeningLotteryEntry>& LotteryTable() const { return lotteryTable; }
  int MaxHappeningsPerJump() const { return maxHappeningsPerJump; }
  int CoinRewardPerHappening() const { return coinRewardPerHappening; }
  bool ForceSpawnHappenings() const { return forceSpawnHappenings; }
  bool IsValid() const { return !lotteryTable.empty() && maxHappeningsPerJump > 0; }
  int GetCoinReward(const HappeningLotteryEntry* entry) const {
    return entry && entry->customCoinReward > 0 ? entry->customCoinReward : coinRewardPerHappening;
  }

  void Read(const JsonReader& json);
};
