/*
 * Groups the tunable numbers, the reader that replaces them and the arithmetic that applies them.
 * The fields have defaults, so an object can be used before Read is called. It tracks no rocks
 * itself: the calculations take the count of old rocks as an argument.
 */
#pragma once

#include <string>

class JsonReader;

/// The data asset of balance values for rocks of earlier throws that stay on the stage.
struct GameBalanceConfig {
  bool enableDifficultyAdjustment = true;
  int enemiesPerOldRock = 1;
  // Caps the extra enemies, not the total count.
  int maxAdditionalEnemies = 3;
  // Applied once as soon as there is an old rock, not once per rock.
  float enemyHealthMultiplier = 1.2f;
  bool enableScoreAdjustment = true;
  float oldRockScoreMultiplier = 1.5f;
  // Points for each simultaneous hit after the first.
  int multiRockHitBonus = 100;
  // Added once for a hit with an old rock, after the score multiplier.
  int oldRockChainBonus = 50;
  float newRockMassMultiplier = 0.8f;
  // Handed out through its getter; the calculations of this struct do not read it.
  float oldRockFriction = 0.3f;
  float oldRockBounciness = 0.2f;
  bool enableOldRockSpecialEffects = true;
  float comboEffectIntensity = 2;
  bool oldRocksAsSteppingStones = true;
  bool enablePuzzleElements = false;
  bool enhancedChainReactions = true;

  void Read(const JsonReader& json);

  float GetNewRockMass(float baseMass, int oldRockCount) const;
  int CalculateEnemyCount(int baseCount, int oldRockCount) const;
  float CalculateEnemyHealth(float baseHealth, int oldRockCount) const;
  int CalculateScore(int baseScore, bool hitWithOldRock, int simultaneousHits) const;
  std::string GetBalanceInfo(int oldRockCount) const;

  bool EnableDifficultyAdjustment() const { return enableDifficultyAdjustment; }
  bool EnableScoreAdjustment() const { return enableScoreAdjustment; }
  bool EnableOldRockSpecialEffects() const { return enableOldRockSpecialEffects; }
  bool OldRocksAsSteppingStones() const { return oldRocksAsSteppingStones; }
  bool EnablePuzzleElements() const { return enablePuzzleElements; }
  bool EnhancedChainReactions() const { return enhancedChainReactions; }
  float OldRockFriction() const { return oldRockFriction; }
  float OldRockBounciness() const { return oldRockBounciness; }
  float ComboEffectIntensity() const { return comboEffectIntensity; }
};
