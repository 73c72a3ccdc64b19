/*
 * Loads the balance values from JSON and applies them to a number of old rocks that the caller
 * supplies. The calculations are const and depend only on their arguments and the fields. One
 * switch gates enemy count and health, another the score; with a switch off, the base value comes
 * back unchanged, while the mass has no switch. GetBalanceInfo obtains the health and mass factors
 * by passing a base of 1 to the same functions.
 */
#include "throwing/game_balance_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/json_reader.h"

void GameBalanceConfig::Read(const JsonReader& json) {
  json.Read("enableDifficultyAdjustment", enableDifficultyAdjustment);
  json.Read("enemiesPerOldRock", enemiesPerOldRock);
  json.Read("maxAdditionalEnemies", maxAdditionalEnemies);
  json.Read("enemyHealthMultiplier", enemyHealthMultiplier);
  json.Read("enableScoreAdjustment", enableScoreAdjustment);
  json.Read("oldRockScoreMultiplier", oldRockScoreMultiplier);
  json.Read("multiRockHitBonus", multiRockHitBonus);
  json.Read("oldRockChainBonus", oldRockChainBonus);
  json.Read("newRockMassMultiplier", newRockMassMultiplier);
  json.Read("oldRockFriction", oldRockFriction);
  json.Read("oldRockBounciness", oldRockBounciness);
  json.Read("enableOldRockSpecialEffects", enableOldRockSpecialEffects);
  json.Read("comboEffectIntensity", comboEffectIntensity);
  json.Read("oldRocksAsSteppingStones", oldRocksAsSteppingStones);
  json.Read("enablePuzzleElements", enablePuzzleElements);
  json.Read("enhancedChainReactions", enhancedChainReactions);
}

// The factor applies once, however many rocks there are: a base of 10 at 0.8 gives 8 for one old
// rock and for five.
float GameBalanceConfig::GetNewRockMass(float baseMass, int oldRockCount) const {
  return oldRockCount != 0 ? baseMass * newRockMassMultiplier : baseMass;
}

int GameBalanceConfig::CalculateEnemyCount(int baseCount, int oldRockCount) const {
  if (!enableDifficultyAdjustment) return baseCount;
  // The cap limits the addition, not the total. With the defaults, a base of 5 and 5 old rocks
  // give 5 + min(5, 3) = 8.
  return baseCount + std::min(oldRockCount * enemiesPerOldRock, maxAdditionalEnemies);
}

float GameBalanceConfig::CalculateEnemyHealth(float baseHealth, int oldRockCount) const {
  return enableDifficultyAdjustment && oldRockCount != 0 ? baseHealth * enemyHealthMultiplier : baseHealth;
}

int GameBalanceConfig::CalculateScore(int baseScore, bool hitWithOldRock, int simultaneousHits) const {
  if (!enableScoreAdjustment) return baseScore;
  const float multiplier = hitWithOldRock ? oldRockScoreMultiplier : 1;
  // The first hit earns no bonus, and the clamp keeps a count of 0 from subtracting points. With
  // the defaults, 3 hits with an old rock give 200 + 50 = 250.
  const int bonus = multiRockHitBonus * std::max(simultaneousHits - 1, 0) + (hitWithOldRock ? oldRockChainBonus : 0);
  // Only the base score is multiplied, and the bonus is added afterwards. lrint rounds to nearest,
  // by default with halves to even, so 101 * 1.5 = 151.5 becomes 152.
  return bonus + static_cast<int>(std::lrint(multiplier * static_cast<float>(baseScore)));
}

std::string GameBalanceConfig::GetBalanceInfo(int oldRockCount) const {
  return fmt::format(
      "ゲームバランス情報:\n- 古い岩数: {}\n- 追加敵数: {}\n- 敵HP倍率: {}x\n- スコア倍率: {}x\n- 新岩質量: {}x",
      oldRockCount, enableDifficultyAdjustment ? oldRockCount * enemiesPerOldRock : 0,
      CalculateEnemyHealth(1, oldRockCount), enableScoreAdjustment ? oldRockScoreMultiplier : 1,
      GetNewRockMass(1, oldRockCount));
}
